// The whole program's modules together: installScreens() registers every module folder, and a
// screen that a feature provides runs on the controllers the product defines for its route
// (tests/data/routes/route_table.tsv), never on a stand-in of the "not built yet" module.
#include "app/core/provided.h"
#include "app/helpers/account_group_source.h"
#include "app/helpers/feature_acts.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/product_cart.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/shell/app_screens.h"
#include "support/test_main.h"

#include <QDir>
#include <QHash>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The controllers each route's binding registers, as the product defines them.
QHash<QString, QStringList> definedControllers()
{
    QHash<QString, QStringList> defined;
    QFile file(qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/tests/data/routes/route_table.tsv"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return defined;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        if (cells.size() == 4) {
            QStringList names = cells[3].split(u',');
            // The session controller is registered for the whole run; no binding makes it.
            names.removeAll(u"UserstateController"_s);
            defined.insert(cells[0], names);
        }
    }
    return defined;
}

// Every provided screen whose binding differs from the product's definition or registers a
// stand-in. A route's binding that names a controller the program has no class of (the session
// controller, which the dashboard's binding finds registered) is left to that route's feature.
QStringList faultsOfProvidedScreens()
{
    const QHash<QString, QStringList> defined = definedControllers();
    QStringList faults;
    for (const PageEntry &entry : AppPages::routes()) {
        if (!AppPages::hasScreen(entry.name))
            continue;
        QStringList registered;
        for (const ControllerKind &kind : entry.binding.controllers()) {
            registered << kind.name();
            if (kind.standIn)
                faults << entry.name + u": "_s + kind.name() + u" is a stand-in"_s;
        }
        if (registered != defined.value(entry.name)) {
            faults << entry.name + u": registers "_s + registered.join(u',') + u", not "_s +
                          defined.value(entry.name).join(u',');
        }
    }
    return faults;
}

class LandedOrdersController : public QObject
{};

} // namespace

class TestProvidedScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installScreens(); }

    // Every folder under src/app/modules is a module, and installScreens() calls each: the
    // stand-ins first, so that the features after them replace what they provide.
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

    // A route of each module is provided with the controllers the product defines for it.
    void everyModuleProvidesItsScreens_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("route");
        QTest::newRow("auth") << u"auth"_s << routes::auth.toString();
        QTest::newRow("business_registration")
            << u"business_registration"_s << routes::businessRegistration.toString();
        QTest::newRow("coming_soon") << u"coming_soon"_s << routes::comingSoon.toString();
        QTest::newRow("day_register") << u"day_register"_s << routes::addDayRegister.toString();
        QTest::newRow("home") << u"home"_s << routes::home.toString();
        QTest::newRow("layout") << u"layout"_s << routes::layout.toString();
        QTest::newRow("masters") << u"masters"_s << routes::masters.toString();
        QTest::newRow("more") << u"more"_s << routes::more.toString();
        QTest::newRow("mpin") << u"mpin"_s << routes::mpin.toString();
        QTest::newRow("playground") << u"playground"_s << routes::playground.toString();
        QTest::newRow("pos") << u"pos"_s << routes::pos.toString();
        QTest::newRow("pos_v2") << u"pos_v2"_s << routes::posV2.toString();
        QTest::newRow("splash_screen") << u"splash_screen"_s << routes::splashScreen.toString();
        QTest::newRow("subscription") << u"subscription"_s << routes::subscription.toString();
        QTest::newRow("testing") << u"testing"_s << routes::testing.toString();
        QTest::newRow("tables") << u"tables"_s << routes::tables.toString();
        QTest::newRow("table_management")
            << u"table_management"_s << routes::tableManagement.toString();
        QTest::newRow("add_table") << u"add_table"_s << routes::addTable.toString();
        QTest::newRow("reports_landing_page")
            << u"reports_landing_page"_s << routes::reportsLandingPage.toString();
        QTest::newRow("add_new_account")
            << u"add_new_account"_s << routes::addNewAccount.toString();
        QTest::newRow("add_purchase") << u"add_purchase"_s << routes::addPurchase.toString();
        QTest::newRow("inventry") << u"inventry"_s << routes::inventry.toString();
        QTest::newRow("dashboard") << u"dashboard"_s << routes::dashboard.toString();
        QTest::newRow("search") << u"search"_s << routes::search.toString();
        QTest::newRow("search_result") << u"search_result"_s << routes::searchResult.toString();
        QTest::newRow("activity_log") << u"activity_log"_s << routes::activityLog.toString();
        QTest::newRow("notifications") << u"notifications"_s << routes::notifications.toString();
        QTest::newRow("help_support") << u"help_support"_s << routes::helpSupport.toString();
        QTest::newRow("day_book") << u"day_book"_s << routes::dayBook.toString();
        QTest::newRow("dsep_report") << u"dsep_report"_s << routes::dsepReport.toString();
        QTest::newRow("total_payable") << u"total_payable"_s << routes::totalPayable.toString();
        QTest::newRow("total_receivable")
            << u"total_payable"_s << routes::totalReceivable.toString();
    }

    void everyModuleProvidesItsScreens()
    {
        QFETCH(QString, module);
        QFETCH(QString, route);
        QVERIFY(installedScreenModules().contains(module));
        QVERIFY2(AppPages::hasScreen(route), qPrintable(route));
        QVERIFY(!AppPages::controllersOf(route).isEmpty());
    }

    void providedScreensRunOnTheControllersDefinedForThem()
    {
        const QStringList faults = faultsOfProvidedScreens();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    // What other layers reach by type is provided once every module registered: the stand-ins'
    // lists, the business page's switches and the playground's entry.
    void sharedListsAndActsAreProvided()
    {
        QVERIFY(provided::Slot<CategoryListSource>::source);
        QVERIFY(provided::Slot<VariationListSource>::source);
        QVERIFY(provided::Slot<ProductSearchSource>::source);
        QVERIFY(provided::Slot<ProductCart>::source);
        QVERIFY(provided::Slot<PriceGroupListSource>::source);
        QVERIFY(provided::Slot<UserListSource>::source);
        QVERIFY(provided::Slot<PaymentAccountListSource>::source);
        QVERIFY(provided::Slot<OrderListSource>::source);
        QVERIFY(provided::Slot<TableListSource>::source);
        QVERIFY(provided::Slot<SalesListSource>::source);
        QVERIFY(provided::Slot<WhatsappBot>::source);
        QVERIFY(provided::Slot<AccountGroupListSource>::source);
        QVERIFY(provided::Slot<BusinessSwitching>::source);
        QVERIFY(provided::Slot<PlaygroundEntry>::source);
        QVERIFY(provided::Slot<AttendanceQr>::source);
        QStringList kept;
        for (const SessionControllers::Entry &entry : SessionControllers::provided())
            kept << entry.kind.name();
        QCOMPARE(kept, (QStringList{u"AccountsController"_s,
                                    u"VoucherSeriesController"_s,
                                    u"AccountGroupsController"_s,
                                    u"BrandsController"_s,
                                    u"CartController"_s,
                                    u"DashboardController"_s,
                                    u"HrmDepartmentsController"_s,
                                    u"HrmLandingController"_s,
                                    u"HrmPunchingsController"_s,
                                    u"HrmMyportalDashboardController"_s,
                                    u"HrmMyportalLandingController"_s,
                                    u"HrmShiftsController"_s,
                                    u"InventryController"_s,
                                    u"MyportalAttendancesController"_s,
                                    u"MyportalDetailController"_s,
                                    u"MyportalSettingsController"_s,
                                    u"PriceGroupsController"_s,
                                    u"RepairCheckListController"_s,
                                    u"RepairComplaintsController"_s,
                                    u"RepairConditionsController"_s,
                                    u"RepairStatusController"_s,
                                    u"SalesController"_s,
                                    u"UsersController"_s,
                                    u"VariationsController"_s,
                                    u"WhatsappBotController"_s}));
    }

    // A feature that provides its screen on a stand-in, or with other controllers than the
    // product defines, is caught; providing its own controllers mends it.
    void aScreenOnAStandInOrOtherControllersIsCaught()
    {
        const ControllerKind standIn = SessionControllers::provided().first().kind;
        QVERIFY(AppPages::provideScreen(routes::orders, [] { return new QWidget; }, {standIn}));
        QCOMPARE(faultsOfProvidedScreens(),
                 (QStringList{u"/orders: AccountsController is a stand-in"_s,
                              u"/orders: registers AccountsController, not OrdersController"_s}));
        QVERIFY(AppPages::provideScreen(routes::orders, [] { return new QWidget; },
                                        {ControllerKind::of<LandedOrdersController>()}));
        QCOMPARE(faultsOfProvidedScreens(),
                 QStringList{u"/orders: registers (anonymous namespace)::LandedOrdersController, "
                             "not OrdersController"_s});
    }
};

ORVANE_TEST_MAIN(TestProvidedScreens)
#include "tst_provided_screens.moc"
