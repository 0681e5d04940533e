#include "app/core/app_assets.h"
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/models/theme_model.h"
#include "app/helpers/internet_checker.h"
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/network_state_source.h"
#include "app/helpers/no_internet_dialog.h"
#include "app/helpers/notification_service.h"
#include "app/helpers/shared_pref.h"
#include "app/log_reader.h"
#include "app/main_window.h"
#include "app/routes/app_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/session/session_state.h"
#include "app/session/session_ui_host.h"
#include "app/shell/startup.h"
#include "app/theme/theme_config_controller.h"
#include "app/utils/error_handlers.h"
#include "app/utils/orvane_application.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/toast_overlay.h"
#include "platform/memory_secure_store.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Reports one change of the network state when the watch starts.
class OneReportSource : public NetworkStateSource
{
public:
    void start() override { Q_EMIT networkStateChanged(); }
};

// The reachability check answers what the test says; the build machine may have no internet.
class FixedChecker : public InternetChecker
{
public:
    QCoro::Task<bool> hasInternetAccess() override { co_return online; }
    bool online = true;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

public:
    explicit TestStartup(QString dataHome)
        : m_dataHome(std::move(dataHome))
    {}

private Q_SLOTS:
    void initTestCase();
    void init() { clearLog(); }
    // First: the warm-up must find the faces unregistered, as the program's start does.
    void fontWarmUp_data();
    void fontWarmUp();
    void relocationTableReleased();
    void startup_data();
    void startup();
    void servicesBeforeTheWindow();
    void noInternetDialog();
    void closeAsksFirst_data();
    void closeAsksFirst();
    void themeModeFollowsTheSession();

private:
    QString m_dataHome;
    std::shared_ptr<FixedChecker> m_checker = std::make_shared<FixedChecker>();
    SessionState *m_session = nullptr;
};

// Start-up keeps what is registered already: the session gets a secure store in memory instead
// of the desktop keyring, and the connectivity watch a check the test controls.
void TestStartup::initTestCase()
{
    m_session = SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
    auto *network =
        Container::put(new NetworkManager(std::make_unique<OneReportSource>(), m_checker),
                       {.tag = {}, .permanent = true});
    Q_UNUSED(network);
}

// The warm-up registers the faces and lists the system's on its own thread while the UI thread
// asks for them at once, as the start does; once the window is shown it registers the grids'
// faces there too, never before; and it ends cleanly when the application never says it is
// ready (it failed to start), instead of waiting for it forever. The grids' faces stay
// registered for the rest of the program: the row that must not find them comes first.
void TestStartup::fontWarmUp_data()
{
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ready") << true << false;
    QTest::newRow("window shown") << true << true;
    QTest::newRow("never ready") << false << false;
}

void TestStartup::fontWarmUp()
{
    QFETCH(bool, ready);
    QFETCH(bool, shown);
    const QString gridFamily = u"Nunito Sans"_s;
    QString family;
    {
        AppFontWarmUp warmUp;
        if (ready)
            warmUp.applicationReady();
        family = loadAppFonts();
        // Measured before the warm-up has ended, as the first window's text is.
        QFont font(family);
        font.setPixelSize(14);
        QVERIFY(QFontMetrics(font).height() > 0);
        if (shown) {
            warmUp.windowShown();
            // The UI thread never asks for them: the warm-up's thread registers them.
            QTRY_VERIFY(QFontDatabase::families().contains(gridFamily));
        }
    }
    QCOMPARE(family, u"Rubik"_s);
    QVERIFY(QFontDatabase::families().contains(family));
    QCOMPARE(QFontInfo(QFont(family)).family(), family);
    if (shown)
        QCOMPARE(loadGridFonts(), gridFamily);
    else if (ready)
        QVERIFY(!QFontDatabase::families().contains(gridFamily));
}

namespace {

qint64 residentBytes()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

} // namespace

// The test runner is a position-independent program too, with a table the loader has read: its
// pages leave the resident set, the program goes on, and asking again is harmless.
void TestStartup::relocationTableReleased()
{
    const qint64 before = residentBytes();
    const std::size_t released = releaseRelocationTable();
    const qint64 after = residentBytes();
    QVERIFY(released > 0);
    QVERIFY2(
        after <= before - qint64(released) / 2,
        qPrintable(u"resident %1 -> %2 bytes, %3 released"_s.arg(before).arg(after).arg(released)));
    QCOMPARE(releaseRelocationTable(), released);
}

// What the window relies on exists before it is made: every application-wide controller, the
// preference store, and the local settings with a built-in theme saved at once on a first run.
void TestStartup::servicesBeforeTheWindow()
{
    std::unique_ptr<MainWindow> window(QCoro::waitFor(runStartup()));
    QCOMPARE(SessionState::instance(), m_session);
    QVERIFY(Container::find<NetworkManager>());
    QVERIFY(Container::find<NavigationController>());
    QVERIFY(SharedPref::isOpen());

    const std::optional<ThemeModel> &theme = m_session->settings().theme;
    QVERIFY(theme);
    QCOMPARE(theme->name, std::optional(u"Purple Theme"_s));
    const std::optional<QString> stored = QCoro::waitFor(SharedPref::readString(u"settingsData"_s));
    QVERIFY(stored);
    QVERIFY(stored->contains(u"Purple Theme"_s));

    auto *themes = Container::find<ThemeConfigController>();
    QVERIFY(themes);
    QCOMPARE(themes->selectedTheme(), *theme);
    QCOMPARE(themes->isDark(), m_session->isDarkThemeInForce());

    QVERIFY(window->sessionUi());
    QVERIFY(window->noInternetUi());
    QCOMPARE(MainWindow::topNavigator(), window->navigator());
    // The desktop notifications join the session bus once the window has shown its first frame.
    QTRY_VERIFY(Container::find<NotificationService>());
}

void TestStartup::noInternetDialog()
{
    m_checker->online = false;
    std::unique_ptr<MainWindow> window(QCoro::waitFor(runStartup()));
    // The watch reports again on its own; here the test asks it to check.
    Container::find<NetworkManager>()->retryHandler();
    QTRY_VERIFY(window->noInternetUi()->dialog() && window->noInternetUi()->dialog()->isVisible());
    m_checker->online = true;
    QTest::mouseClick(window->noInternetUi()->dialog()->retryButton(), Qt::LeftButton);
    QTRY_VERIFY(!window->noInternetUi()->dialog() ||
                !window->noInternetUi()->dialog()->isVisible());
}

void TestStartup::closeAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("No") << u"No"_s << false;
    QTest::newRow("Yes") << u"Yes"_s << true;
}

// Closing the window asks "Are you Sure You Want to Leave ?" first.
void TestStartup::closeAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);

    std::unique_ptr<MainWindow> window(QCoro::waitFor(runStartup()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    LeaveAppDialog *question = window->sessionUi()->leaveDialog();
    QVERIFY(question);
    QTRY_VERIFY(question->isVisible());
    const QList<QLabel *> texts = question->findChildren<QLabel *>();
    QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QLabel *label) {
        return label->text() == u"Are you Sure You Want to Leave ?"_s;
    }));

    QTest::mouseClick(answer == u"Yes" ? question->yesButton() : question->noButton(),
                      Qt::LeftButton);
    if (closed)
        QTRY_VERIFY(!window->isVisible());
    else
        QTRY_VERIFY(!window->sessionUi()->leaveDialog());
    QCOMPARE(window->isVisible(), !closed);
}

// The window starts in the desktop's mode; the session's toggle switches the whole window,
// the toasts included.
void TestStartup::themeModeFollowsTheSession()
{
    std::unique_ptr<MainWindow> window(QCoro::waitFor(runStartup()));
    auto *themes = Container::find<ThemeConfigController>();
    const bool wasDark = themes->isDark();
    QCOMPARE(window->toastOverlay()->isDark(), wasDark);
    QVERIFY(QCoro::waitFor(m_session->toggleDarkMode()));
    QCOMPARE(themes->isDark(), !wasDark);
    QCOMPARE(window->toastOverlay()->isDark(), !wasDark);
    QCOMPARE(QCoro::waitFor(SharedPref::readBool(u"isDarkMode"_s)), std::optional(!wasDark));
    QVERIFY(QCoro::waitFor(m_session->toggleDarkMode()));
}

void TestStartup::startup_data()
{
    QTest::addColumn<bool>("fromProfile");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("empty profile") << true << QStringList();
    QTest::newRow("configured") << false << QStringList();
    QTest::newRow("two problems") << false
                                  << QStringList{u"The server address \"ftp://x\" is wrong."_s,
                                                 u"No API key is configured."_s};
}

void TestStartup::startup()
{
    QFETCH(bool, fromProfile);
    QFETCH(QStringList, problems);

    AppConfig config;
    if (fromProfile) {
        // Nothing in the profile and nothing in the environment: there is no API key.
        config = AppConfig::load();
        QVERIFY(!config.isUsable());
        problems = config.problems;
    } else {
        config.baseUrl = u"http://127.0.0.1:8750/api/v1"_s;
        config.apiKey = u"test-key"_s;
        config.problems = problems;
    }
    AppConfig::setCurrent(config);

    ToastRecorder toasts;
    std::unique_ptr<MainWindow> window(QCoro::waitFor(runStartup()));
    QVERIFY(window);

    QCOMPARE(QCoreApplication::applicationName(), u"Orvane"_s);
    QCOMPARE(logDirectory(), m_dataHome + u"/Orvane"_s);
    QCOMPARE(QApplication::font().family(), u"Rubik"_s);
    QCOMPARE(QLocale().name(), u"en_US"_s);

    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Orvane"_s);
    QCOMPARE(window->locale().name(), u"en_US"_s);
    QCOMPARE(window->navigator()->routes(), QStringList{u"/auth"_s});
    // The sign-in screen itself decides where the user goes from there.
    QCOMPARE(window->navigator()->currentRoute(), u"/auth"_s);
    QVERIFY(window->navigator()->currentWidget()->isVisible());

    // Each problem is logged; the user is told once, on the window.
    QStringList errors;
    for (const QString &message : loggedMessages()) {
        if (message.startsWith(u"[ERROR] "_s))
            errors << message.mid(8);
    }
    QCOMPARE(errors, problems);
    QCOMPARE(countLogged(u"[INFO] App started"_s), 1);
    QCOMPARE(toasts.size(), problems.isEmpty() ? 0 : 1);
    QCOMPARE(window->toastOverlay()->cards().size(), toasts.size());
    if (!problems.isEmpty()) {
        QCOMPARE(toasts.first().first, AlertType::error);
        const QString shown = toasts.first().second;
        for (const QString &problem : std::as_const(problems))
            QVERIFY2(shown.contains(problem), qPrintable(shown));
        QVERIFY(window->toastOverlay()->cards().first()->isVisible());
    }

    // The error handlers are in place once the window is up.
    QTest::ignoreMessage(QtCriticalMsg, "painting the start page failed");
    qCritical("painting the start page failed");
    QCOMPARE(countLogged(u"F_Error: painting the start page failed"_s), 1);
}

static int runStartupTests(int argc, char *argv[])
{
    // A fresh, empty profile: no configuration file, no settings, no log.
    QTemporaryDir home;
    const QString dataHome = home.path() + u"/data"_s;
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + u"/config"_s).toUtf8());
    for (const char *name : {"ORVANE_CONFIG", "ORVANE_BASE_URL", "ORVANE_API_KEY",
                             "ORVANE_WEBSITE_URL", "ORVANE_SUPPORT_PHONE"})
        qunsetenv(name);
    OrvaneApplication app(argc, argv);
    TestStartup test(dataHome);
    return QTest::qExec(&test, argc, argv);
}

ORVANE_TEST_CUSTOM_MAIN(TestStartup, runStartupTests)

#include "tst_startup.moc"
