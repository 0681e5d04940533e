#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/splash_screen/splash_screen_screens.h"
#include "app/routes/app_navigator.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstSplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerSplashScreenScreens(); }
    void cleanup() { Container::reset(); }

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
