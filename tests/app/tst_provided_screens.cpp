// The whole program's screen libraries together: a screen that a feature provides must run on
// that feature's controllers, never on a stand-in of the "not built yet" module or on a
// placeholder controller (a name no library provides).
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/shell/app_screens.h"
#include "support/test_main.h"

#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Every provided screen's controllers that are not its feature's own.
QStringList standInsUnderProvidedScreens()
{
    QStringList faults;
    for (const PageEntry &entry : AppPages::routes()) {
        if (!AppPages::hasScreen(entry.name))
            continue;
        for (const QString &name : entry.binding.controllers()) {
            const ControllerKind *kind = ControllerRegistry::kind(name);
            if (!kind)
                faults << entry.name + u": "_s + name + u" is provided by no library"_s;
            else if (kind->standIn)
                faults << entry.name + u": "_s + name + u" is a stand-in"_s;
        }
    }
    return faults;
}

} // namespace

class TestProvidedScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installScreens(); }

    void providedScreensRunOnTheirFeaturesControllers()
    {
        QVERIFY(AppPages::hasScreen(u"/home"));
        const QStringList faults = standInsUnderProvidedScreens();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    // A feature that provides its screen but not its controller is caught; providing the
    // controller under the same name replaces the stand-in and mends it.
    void aScreenOnAStandInIsCaught()
    {
        AppPages::provideScreen(u"/orders", [] { return new QWidget; });
        QCOMPARE(standInsUnderProvidedScreens(),
                 QStringList{u"/orders: OrdersController is a stand-in"_s});
        ControllerRegistry::provide(ControllerKind::of<QObject>(u"OrdersController"));
        QVERIFY(!ControllerRegistry::kind(u"OrdersController")->standIn);
        QVERIFY(standInsUnderProvidedScreens().isEmpty());
    }
};

ORVANE_TEST_MAIN(TestProvidedScreens)
#include "tst_provided_screens.moc"
