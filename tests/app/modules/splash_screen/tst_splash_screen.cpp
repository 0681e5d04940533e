#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/splash_screen/splash_screen_controller.h"
#include "app/modules/splash_screen/splash_screen_screens.h"
#include "app/routes/app_navigator.h"
#include "support/test_main.h"

#include <QPointer>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// A clock the test turns by hand: timers started on it fire only when their time has come.
struct ManualClock
{
    struct Timer
    {
        qint64 at;
        QPointer<QObject> context;
        std::function<void()> fire;
    };
    qint64 now = 0;
    QList<Timer> timers;

    void advance(qint64 ms)
    {
        now += ms;
        for (qsizetype i = 0; i < timers.size();) {
            if (timers[i].at <= now) {
                const Timer due = timers.takeAt(i);
                if (due.context)
                    due.fire();
            } else {
                ++i;
            }
        }
    }
};

class TstSplashScreen : public QObject
{
    Q_OBJECT

    ManualClock m_clock;

private Q_SLOTS:
    void initTestCase() { registerSplashScreenScreens(); }
    void cleanup()
    {
        SplashScreenController::setSingleShot({});
        Container::reset();
    }

    // The forward waits its two seconds: a moment before them the splash screen is still shown,
    // at them "/auth" replaces it. The clock is turned by the test, so nothing here depends on
    // how fast the machine is.
    void forwardWaitsTwoSeconds()
    {
        m_clock = {};
        SplashScreenController::setSingleShot(
            [this](int delayMs, QObject *context, std::function<void()> fire) {
                m_clock.timers.append({m_clock.now + delayMs, context, std::move(fire)});
            });
        MainWindow window;
        window.navigator()->push(u"/layout"_s);
        window.navigator()->push(u"/splash-screen"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!m_clock.timers.isEmpty());
        QTest::qWait(0);
        m_clock.advance(1999);
        QCoreApplication::processEvents();
        QCOMPARE(window.navigator()->routes(), (QStringList{u"/layout"_s, u"/splash-screen"_s}));
        m_clock.advance(1);
        QTRY_COMPARE(window.navigator()->routes(), QStringList{u"/auth"_s});
    }

    // The forward replaces the whole stack, so nothing is left to go back to.
    void forwardsToAuthWithNothingBelow()
    {
        MainWindow window;
        window.navigator()->push(u"/layout"_s);
        window.navigator()->push(u"/splash-screen"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.navigator()->currentRoute(), u"/splash-screen"_s);
        QTRY_COMPARE_WITH_TIMEOUT(window.navigator()->routes(), QStringList{u"/auth"_s}, 10000);
    }

    // Leaving the splash screen first does not stop the forward.
    void forwardSurvivesLeavingTheScreen()
    {
        MainWindow window;
        window.navigator()->push(u"/layout"_s);
        window.navigator()->push(u"/splash-screen"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.navigator()->pop());
        QCOMPARE(window.navigator()->currentRoute(), u"/layout"_s);
        QTRY_COMPARE_WITH_TIMEOUT(window.navigator()->routes(), QStringList{u"/auth"_s}, 10000);
    }
};

ORVANE_TEST_MAIN(TstSplashScreen)
#include "tst_splash_screen.moc"
