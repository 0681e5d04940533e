#include "app/core/app_config.h"
#include "app/log_reader.h"
#include "app/main_window.h"
#include "app/routes/app_navigator.h"
#include "app/shell/startup.h"
#include "app/utils/error_handlers.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/toast_overlay.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestStartup : public QObject
{
    Q_OBJECT

public:
    explicit TestStartup(QString dataHome)
        : m_dataHome(std::move(dataHome))
    {}

private Q_SLOTS:
    void init() { clearLog(); }
    void startup_data();
    void startup();

private:
    QString m_dataHome;
};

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

    QSignalSpy toasts(ToastCenter::instance(), &ToastCenter::toastRequested);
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
    QCOMPARE(window->navigator()->currentWidget()->findChild<QLabel *>()->text(), u"/auth"_s);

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
        QCOMPARE(toasts.at(0).at(0).value<AlertType>(), AlertType::error);
        const QString shown = toasts.at(0).at(1).toString();
        for (const QString &problem : std::as_const(problems))
            QVERIFY2(shown.contains(problem), qPrintable(shown));
        QVERIFY(window->toastOverlay()->cards().first()->isVisible());
    }

    // The error handlers are in place once the window is up.
    QTest::ignoreMessage(QtCriticalMsg, "painting the start page failed");
    qCritical("painting the start page failed");
    QCOMPARE(countLogged(u"F_Error: painting the start page failed"_s), 1);
}

int main(int argc, char *argv[])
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

#include "tst_startup.moc"
