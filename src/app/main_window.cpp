#include "app/main_window.h"

#include "app/core/container.h"
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/no_internet_dialog.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/session/session_ui_host.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/toast_overlay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QShortcut>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_navigator(new AppNavigator(this))
{
    setWindowTitle(u"Orvane"_s);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    resize(1366, 768);
    setCentralWidget(m_navigator);
    // Every named screen; "/auth" shows the sign-in check once it is built.
    AppPages::install(*m_navigator);
    // Made last, so it starts above the pages; it raises itself again for every toast.
    m_toasts = new ToastOverlay(this);

    // Alt+Left is a shortcut rather than a key left to the pages: a focused button takes plain
    // arrow keys, Alt or not, to move the focus.
    auto *back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(back, &QShortcut::activated, m_navigator, &AppNavigator::requestBack);

    m_sessionUi = SessionUiHost::create(this);
    if (auto *network = Container::find<NetworkManager>())
        m_noInternetUi = new NoInternetDialogHost(network, this);
    followTheme();
}

// The toasts are drawn for the mode in force, which the session controller may switch at any
// time (toggleDarkMode, loadSettings at sign-in).
void MainWindow::followTheme()
{
    auto *theme = Container::find<ThemeConfigController>();
    if (!theme)
        return;
    m_toasts->setDark(theme->isDark());
    connect(theme, &ThemeConfigController::themeChanged, this,
            [this, theme] { m_toasts->setDark(theme->isDark()); });
}

// Closing goes through the leave question; the window closes only after "Yes" was confirmed.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_sessionUi) {
        m_sessionUi->handleCloseEvent(event);
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (isBackRequest(event) && m_navigator->requestBack()) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

AppNavigator *MainWindow::topNavigator()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *main = qobject_cast<MainWindow *>(window))
            return main->navigator();
    }
    for (QWidget *window : windows) {
        if (auto *navigator = qobject_cast<AppNavigator *>(window))
            return navigator;
    }
    return nullptr;
}
