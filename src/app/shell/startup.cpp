#include "app/shell/startup.h"

#include "app/core/app_config.h"
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/notification_service.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/shared_pref.h"
#include "app/helpers/startup_helper.h"
#include "app/main_window.h"
#include "app/routes/app_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/session/session_state.h"
#include "app/session/userstate_controller.h"
#include "app/shell/app_screens.h"
#include "app/theme/theme_config_controller.h"
#include "app/utils/error_handlers.h"
#include "app/utils/log.h"
#include "app/utils/net/network.h"
#include "app/utils/orvane_application.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/mouse_drag_scroll.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/snackbar.h"
#include "platform/keychain_secure_store.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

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

// What afterFirstExpose() arranges: an event filter on the window, gone with it.
class AfterFirstExpose : public QObject
{
public:
    AfterFirstExpose(QWindow *window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

// Guarded screens ask the signed-in user's rights (SessionState::granted); with no session yet
// every right is refused.
void installPermissionChecks()
{
    PermissionCheckerView::setDefaultChecker(&SessionState::granted);
    PermissionCheckerView::setContactNumberSource([]() -> QString {
        const SessionState *session = SessionState::instance();
        if (!session || !session->selectedLocation.get().contactNo)
            return {};
        return QString::number(*session->selectedLocation.get().contactNo);
    });
}

} // namespace

void afterFirstExpose(QWindow *window, std::function<void()> work)
{
    new AfterFirstExpose(window, std::move(work));
}

// The order matters: the session controller must exist before the settings are loaded into it,
// the settings before the theme is chosen from them, and every singleton before the window
// that shows what they ask for. Registrations keep an instance that is already registered.
QCoro::Task<MainWindow *> runStartup()
{
    prepareProcess();
    const AppConfig &config = AppConfig::current();

    // Qt's TLS already checks the server's certificate against the system trust store and the
    // host name, which is all the HTTP clients need; nothing is installed for it.

    NetworkManager *network = NetworkManager::registerPermanent();

    // The keyring waits for the window (released below, once it is on screen).
    KeychainSecureStore::hold();
    // It opens the secure store; the window made below shows its close question, and the
    // notification service started below connects the desktop's listeners.
    UserstateController *session = UserstateController::registerPermanent();

    co_await SharedPref::init();

    co_await SettingsHelper::init();

    NavigationController::registerPermanent();

    // The theme of the local settings, in the desktop's mode until the session switches it.
    ThemeConfigController::registerPermanent(session->settings().theme,
                                             session->isDarkThemeInForce());

    // Toasts and notifications ask the core's hub for the sound; the widget layer plays it.
    installNotificationSound();
    installScreens();
    installPermissionChecks();
    StartupHelper::setStepsWithoutLoaderComplete(true);
    MouseDragScroll::install();

    writeLog(u"[INFO] App started"_s);
    installErrorHandlers();

    auto *window = new MainWindow;
    window->navigator()->push(u"/auth"_s);
    window->show();
    afterFirstExpose(window->windowHandle(), [network] {
        KeychainSecureStore::release();
        // The network's libraries load after the first frame, beside the sign-in page; the
        // system's network reports are subscribed to once they are in.
        net::preload(network, [network] {
            if (!net::available())
                snackbarV2(AlertType::error, net::missingReason() + u". Reinstall Orvane."_s, 30);
            network->onInit();
        });
        // After the first frame: joining the session bus and subscribing to the notification
        // service's signals are two round trips the sign-in page does not need. Not awaited: a
        // desktop without a notification service must not hold anything up. Whatever notifies
        // earlier makes the service on demand.
        NotificationService::registerPermanent()->init();
    });
    // A window that is never exposed (no display) must not keep the saved sessions locked up.
    QTimer::singleShot(std::chrono::seconds(3), qApp, &KeychainSecureStore::release);
    reportConfiguration(config);
    co_return window;
}

namespace {

// The loader describes the program in addresses held as integers.
template<typename T>
T *atAddress(ElfW(Addr) address)
{
    return reinterpret_cast<T *>(address); // NOLINT(performance-no-int-to-ptr): an ELF address
}

} // namespace

std::size_t releaseRelocationTable()
{
    struct Table
    {
        ElfW(Addr) start = 0;
        ElfW(Xword) size = 0;
    } table;
    // The first object the loader lists is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *data) -> int {
            const ElfW(Addr) base = info->dlpi_addr;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                if (info->dlpi_phdr[i].p_type != PT_DYNAMIC)
                    continue;
                auto *found = static_cast<Table *>(data);
                const auto *entry = atAddress<const ElfW(Dyn)>(base + info->dlpi_phdr[i].p_vaddr);
                for (; entry->d_tag != DT_NULL; ++entry) {
                    if (entry->d_tag == DT_RELA)
                        found->start = entry->d_un.d_ptr;
                    else if (entry->d_tag == DT_RELASZ)
                        found->size = entry->d_un.d_val;
                }
                // The loader turns the addresses of a program loaded at an offset into absolute
                // ones; one it has left relative lies below the load address.
                if (found->start != 0 && found->start < base)
                    found->start += base;
            }
            return 1;
        },
        &table);
    const auto page = ElfW(Addr)(sysconf(_SC_PAGESIZE));
    // Only the pages that hold nothing but the table.
    const ElfW(Addr) first = (table.start + page - 1) / page * page;
    const ElfW(Addr) end = (table.start + table.size) / page * page;
    if (table.start == 0 || end <= first)
        return 0;
    if (madvise(atAddress<void>(first), end - first, MADV_DONTNEED) != 0)
        return 0;
    return end - first;
}
