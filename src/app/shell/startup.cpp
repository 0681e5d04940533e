#include "app/shell/startup.h"

#include "app/core/app_config.h"
#include "app/main_window.h"
#include "app/shell/app_screens.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/app_navigator.h"
#include "app/utils/error_handlers.h"
#include "app/utils/log.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/snackbar.h"

#include <QApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The application's name decides its data folder (~/.local/share/Orvane), so it is set before
// anything reads the configuration or writes the log.
void prepareProcess()
{
    QCoreApplication::setApplicationName(u"Orvane"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString family = loadAppFonts();
    if (!family.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamily(family);
        QApplication::setFont(font);
    }
}

// Without a usable configuration no request can succeed; the user is told once, the details
// go to the log, and the window stays so the problem can be read and fixed.
void reportConfiguration(const AppConfig &config)
{
    if (config.isUsable())
        return;
    for (const QString &problem : config.problems)
        writeLog(u"[ERROR] "_s + problem);
    snackbarV2(AlertType::error,
               u"Orvane is not configured to reach its server: "_s + config.problems.join(u' '),
               30);
}

} // namespace

// Each "Insertion point" below is where the unit named in it joins start-up, in this order.
QCoro::Task<MainWindow *> runStartup()
{
    prepareProcess();
    const AppConfig &config = AppConfig::current();

    // Qt's TLS already checks the server's certificate against the system trust store and the
    // host name, which is all the HTTP clients need; nothing is installed for it.

    // Insertion point (connectivity watch): register NetworkManager as a permanent singleton.

    // Insertion point (session): register UserstateController as a permanent singleton; it
    // opens the secure store and installs the window-close and notification handlers.

    // Insertion point (preference store): co_await SharedPref::init();

    // Insertion point (local settings): co_await SettingsHelper::init();

    NavigationController::registerPermanent();

    // Insertion point (themes): register ThemeConfigController as a singleton; it selects the
    // theme of the local settings and from then on styles the window and the toasts.

    // Insertion point (desktop notifications): start NotificationService::init(), not awaited.

    installScreens();

    writeLog(u"[INFO] App started"_s);
    installErrorHandlers();

    auto *window = new MainWindow;
    window->navigator()->push(u"/auth"_s);
    window->show();
    reportConfiguration(config);
    co_return window;
}
