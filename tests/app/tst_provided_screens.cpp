// The whole program's modules together: installScreens() registers every module folder, and a
// screen that a feature provides runs on that feature's controllers, never on a stand-in of the
// "not built yet" module or on a placeholder controller (a name no library provides, which is
// also what a misspelt name in a binding comes to).
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/route_names.h"
#include "app/shell/app_screens.h"
#include "support/test_main.h"

#include <QDir>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Every provided screen's controllers that are not its feature's own. The routes still on their
// placeholder name controllers of features not built yet, which the placeholder controller
// serves by name.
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

class LandedOrdersController : public QObject
{
public:
    static constexpr QStringView kindName = u"OrdersController";
};

} // namespace

class TestProvidedScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installScreens(); }

    // Every folder under src/app/modules is a module, and installScreens() calls each: the
    // stand-ins first, so that the features after them replace them by name.
    void installScreensCallsEveryModule()
    {
        QDir modules(qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/src/app/modules"_s);
        QVERIFY2(modules.exists(), qPrintable(modules.path()));
        QStringList folders;
        for (const QString &folder : modules.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (QFile::exists(modules.filePath(folder + u"/CMakeLists.txt"_s)))
                folders << folder;
        }
        const QStringList installed = installedScreenModules();
        QCOMPARE(installed.value(0), u"pending"_s);
        QStringList sorted = installed;
        sorted.sort();
        folders.sort();
        QCOMPARE(sorted, folders);
    }

    // A route, page or controller of each module is in place after installScreens().
    void everyModuleProvidesItsScreens_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("controller");
        QTest::newRow("pending") << u"pending"_s << QString() << u"OrdersController"_s;
        QTest::newRow("auth") << u"auth"_s << routes::auth.toString() << u"AuthController"_s;
        QTest::newRow("business_registration")
            << u"business_registration"_s << routes::businessRegistration.toString()
            << u"BusinessRegistrationController"_s;
        QTest::newRow("coming_soon")
            << u"coming_soon"_s << routes::comingSoon.toString() << u"ComingSoonController"_s;
        QTest::newRow("home") << u"home"_s << routes::home.toString() << u"HomeController"_s;
        QTest::newRow("layout") << u"layout"_s << routes::layout.toString()
                                << u"LayoutController"_s;
        QTest::newRow("masters") << u"masters"_s << routes::masters.toString()
                                 << u"MastersController"_s;
        QTest::newRow("more") << u"more"_s << routes::more.toString() << u"MoreController"_s;
        QTest::newRow("mpin") << u"mpin"_s << routes::mpin.toString() << u"MpinController"_s;
        QTest::newRow("playground")
            << u"playground"_s << routes::playground.toString() << u"PlaygroundController"_s;
        QTest::newRow("splash_screen")
            << u"splash_screen"_s << routes::splashScreen.toString() << u"SplashScreenController"_s;
        QTest::newRow("subscription")
            << u"subscription"_s << routes::subscription.toString() << u"SubscriptionController"_s;
        QTest::newRow("testing") << u"testing"_s << routes::testing.toString()
                                 << u"TestingController"_s;
        QTest::newRow("tables") << u"tables"_s << routes::tables.toString()
                                << u"TablesController"_s;
        QTest::newRow("table_management")
            << u"table_management"_s << routes::tableManagement.toString()
            << u"TableManagementController"_s;
        QTest::newRow("add_table")
            << u"add_table"_s << routes::addTable.toString() << u"AddTableController"_s;
        QTest::newRow("reports_landing_page")
            << u"reports_landing_page"_s << routes::reportsLandingPage.toString()
            << u"ReportsLandingPageController"_s;
        QTest::newRow("add_new_account") << u"add_new_account"_s << routes::addNewAccount.toString()
                                         << u"AddNewAccountController"_s;
    }

    void everyModuleProvidesItsScreens()
    {
        QFETCH(QString, module);
        QFETCH(QString, route);
        QFETCH(QString, controller);
        QVERIFY(installedScreenModules().contains(module));
        if (!route.isEmpty())
            QVERIFY2(AppPages::hasScreen(route), qPrintable(route));
        const ControllerKind *kind = ControllerRegistry::kind(controller);
        QVERIFY2(kind, qPrintable(controller));
        QCOMPARE(kind->name, QStringView(controller));
        QCOMPARE(kind->standIn, module == u"pending"_s);
    }

    void providedScreensRunOnTheirFeaturesControllers()
    {
        const QStringList faults = standInsUnderProvidedScreens();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    // A feature that provides its screen but not its controller, or whose binding names a
    // controller nobody provides, is caught; providing the controller under the same name
    // replaces the stand-in and mends it.
    void aScreenOnAStandInOrAnUnknownControllerIsCaught()
    {
        QVERIFY(AppPages::provideScreen(routes::orders, [] { return new QWidget; }));
        QCOMPARE(standInsUnderProvidedScreens(),
                 QStringList{u"/orders: OrdersController is a stand-in"_s});
        ControllerRegistry::provide(ControllerKind::of<LandedOrdersController>());
        QVERIFY(!ControllerRegistry::kind(u"OrdersController")->standIn);
        QVERIFY(standInsUnderProvidedScreens().isEmpty());

        // Left provided: this is the class's last test.
        QVERIFY(AppPages::provideScreen(routes::addCostCategory, [] { return new QWidget; }));
        QCOMPARE(standInsUnderProvidedScreens(),
                 QStringList{u"/add-cost-category: AddCostCategoryController is provided by no "
                             "library"_s});
    }
};

ORVANE_TEST_MAIN(TestProvidedScreens)
#include "tst_provided_screens.moc"
