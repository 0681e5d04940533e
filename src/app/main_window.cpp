#include "app/main_window.h"

#include "app/core/container.h"
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/no_internet_dialog.h"
#include "app/helpers/shared_pref.h"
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
#include <QScreen>
#include <QShortcut>

#include <QCoroTask>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_navigator(new AppNavigator(this))
{
    setWindowTitle(u"Orvane"_s);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    placeOnScreen();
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

namespace {

const QString windowGeometryKey = u"windowGeometry"_s;

// "x,y,width,height".
std::optional<QRect> rectOfText(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect rect(values[0], values[1], values[2], values[3]);
    return rect.isValid() ? std::optional(rect) : std::nullopt;
}

} // namespace

QRect MainWindow::initialGeometry(const QRect &available, std::optional<QRect> remembered)
{
    if (!available.isValid())
        return remembered.value_or(QRect(0, 0, 1366, 768));
    QRect rect;
    if (remembered && remembered->intersects(available)) {
        rect = *remembered;
    } else {
        rect.setSize(QSize(1366, 768));
        rect.moveCenter(available.center());
    }
    rect.setSize(rect.size().boundedTo(available.size()));
    // Kept whole inside the free area: a place left on a larger or another screen would put
    // the title bar or the account menu out of reach.
    rect.moveLeft(std::clamp(rect.left(), available.left(), available.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), available.top(), available.bottom() - rect.height() + 1));
    return rect;
}

void MainWindow::placeOnScreen()
{
    m_rememberTimer.setSingleShot(true);
    m_rememberTimer.setInterval(400);
    connect(&m_rememberTimer, &QTimer::timeout, this, &MainWindow::rememberGeometry);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    setGeometry(initialGeometry(available, std::nullopt));
    if (!SharedPref::isOpen()) {
        m_placed = true;
        return;
    }
    QCoro::connect(SharedPref::readString(windowGeometryKey), this,
                   [this, available](const std::optional<QString> &text) {
                       if (const std::optional<QRect> remembered =
                               text ? rectOfText(*text) : std::nullopt)
                           setGeometry(initialGeometry(available, remembered));
                       m_placed = true;
                   });
}

void MainWindow::rememberGeometry()
{
    if (!SharedPref::isOpen() || isMinimized() || isMaximized() || isFullScreen())
        return;
    const QRect r = geometry();
    const QString text = u"%1,%2,%3,%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    QCoro::connect(SharedPref::writeString(windowGeometryKey, text), this, [](bool) {});
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_placed && isVisible())
        m_rememberTimer.start();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_placed && isVisible())
        m_rememberTimer.start();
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
