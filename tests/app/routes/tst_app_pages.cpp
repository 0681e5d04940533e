#include "app/core/container.h"
#include "app/helpers/route_arguments_helper.h"
#include "app/main_window.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_controller.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/app_assets.h"
#include "support/test_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPointer<QObject> controller(const QString &name)
{
    return ControllerRegistry::find(name);
}

} // namespace

class TestAppPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void tableNamesEveryScreenOnce();
    void everyRowAsDefined_data();
    void everyRowAsDefined();
    void routeConstantsNameTheTable();
    void routeConstantsKeepTheTablesSpelling_data();
    void routeConstantsKeepTheTablesSpelling();
    void anUnknownNameIsRefused_data();
    void anUnknownNameIsRefused();
    void everyRouteOpensAndLeavesCleanly_data();
    void everyRouteOpensAndLeavesCleanly();

    void reopeningARouteGivesAFreshController();
    void controllersGoWithTheRouteThatRegisteredThem();
    void longLivedControllersStayWhenTheirRouteLeaves();
    void longLivedControllersSurviveLogoutAndSignIn();
    void pushingTheCurrentRouteDoesNothing();
    void controllersReadTheirRoutesArguments();

    void placeholderPageInTheWindow();
    void providedScreensAndControllersTakeOver();
    void aKindWithViewsConnectsEveryInstance();

private:
    QString m_output;
};

void TestAppPages::initTestCase()
{
    QFont font = QApplication::font();
    font.setFamily(loadAppFonts());
    QApplication::setFont(font);
    m_output = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (!m_output.isEmpty())
        QVERIFY(QDir().mkpath(m_output));
}

void TestAppPages::cleanup()
{
    flushDeletes();
    Container::reset();
}

void TestAppPages::tableNamesEveryScreenOnce()
{
    const QList<PageEntry> &routes = AppPages::routes();
    QCOMPARE(routes.size(), 213);
    QSet<QString> names;
    static const QRegularExpression kebab(u"^/[a-z0-9]+(-[a-z0-9]+)*$"_s);
    for (const PageEntry &entry : routes) {
        QVERIFY2(kebab.match(entry.name).hasMatch(), qPrintable(entry.name));
        QVERIFY2(!names.contains(entry.name), qPrintable(entry.name));
        names.insert(entry.name);
        QVERIFY2(!entry.binding.controllers().isEmpty(), qPrintable(entry.name));
        QCOMPARE(AppPages::find(entry.name), &entry);
    }
    // Other screens push these by their exact, misspelt names.
    for (const QString &name : {u"/inventry"_s, u"/dsep-report"_s, u"/projects-view"_s,
                                u"/product-stock-summary-detailed-report"_s, u"/auth"_s,
                                u"/layout"_s, u"/splash-screen"_s})
        QVERIFY2(names.contains(name), qPrintable(name));
    QVERIFY(!AppPages::find(u"/Inventry"));
    QVERIFY(!AppPages::find(u"/"));
}

// The table as the product defines it, kept apart from the code in tests/data/routes: every
// route with its screen, binding and the controllers the binding registers, in order.
void TestAppPages::everyRowAsDefined_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QStringList>("controllers");

    QFile file(qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/tests/data/routes/route_table.tsv"_s);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    QSet<QString> defined;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        QCOMPARE(cells.size(), 4);
        defined.insert(cells[0]);
        QTest::newRow(qPrintable(cells[0]))
            << cells[0] << cells[1] << cells[2] << cells[3].split(u',');
    }
    QCOMPARE(defined.size(), 213);
    // Nothing in the code's table that is not defined.
    for (const PageEntry &entry : AppPages::routes())
        QVERIFY2(defined.contains(entry.name), qPrintable(entry.name));
}

void TestAppPages::everyRowAsDefined()
{
    QFETCH(QString, route);
    QFETCH(QString, screen);
    QFETCH(QString, binding);
    QFETCH(QStringList, controllers);
    const PageEntry *entry = AppPages::find(route);
    QVERIFY2(entry, qPrintable(route));
    QCOMPARE(entry->screen, screen);
    QCOMPARE(entry->binding.name(), binding);
    QCOMPARE(entry->binding.controllers(), controllers);
}

// The constants are generated from the table at build time: one per route, in its order.
void TestAppPages::routeConstantsNameTheTable()
{
    const QList<PageEntry> &table = AppPages::routes();
    QCOMPARE(qsizetype(routes::all.size()), table.size());
    for (qsizetype i = 0; i < table.size(); ++i)
        QCOMPARE(routes::all[size_t(i)].toString(), table[i].name);
}

void TestAppPages::routeConstantsKeepTheTablesSpelling_data()
{
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("route");
    QTest::newRow("one word") << routes::home.toString() << u"/home"_s;
    QTest::newRow("kebab case") << routes::dayRegister.toString() << u"/day-register"_s;
    QTest::newRow("three words") << routes::addDayRegister.toString() << u"/add-day-register"_s;
    QTest::newRow("a number") << routes::posV2.toString() << u"/pos-v2"_s;
    QTest::newRow("misspelt") << routes::inventry.toString() << u"/inventry"_s;
    QTest::newRow("long") << routes::productStockSummaryDetailedReport.toString()
                          << u"/product-stock-summary-detailed-report"_s;
}

void TestAppPages::routeConstantsKeepTheTablesSpelling()
{
    QFETCH(QString, constant);
    QFETCH(QString, route);
    QCOMPARE(constant, route);
}

void TestAppPages::anUnknownNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the right spelling of a misspelt route") << u"/inventory"_s;
    QTest::newRow("upper case") << u"/Inventry"_s;
    QTest::newRow("no slash") << u"day-register"_s;
    QTest::newRow("a class name") << u"DayRegisterView"_s;
    QTest::newRow("empty") << QString();
}

// A misspelt name opens no placeholder: providing its screen and opening it fail and say so, and
// the stack stays as it was.
void TestAppPages::anUnknownNameIsRefused()
{
    QFETCH(QString, name);
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(u"^No route "_s + QRegularExpression::escape(name)));
    QVERIFY(!AppPages::provideScreen(name, [] { return new QWidget; }));
    QVERIFY(!AppPages::hasScreen(name));

    AppNavigator navigator;
    AppPages::install(navigator);
    QCOMPARE(PageStack::navigator(), &navigator);
    QVERIFY(PageStack::push(routes::layout));
    const QRegularExpression refused(u"^No route or page "_s + QRegularExpression::escape(name));
    QTest::ignoreMessage(QtCriticalMsg, refused);
    QVERIFY(!PageStack::push(name));
    QTest::ignoreMessage(QtCriticalMsg, refused);
    QVERIFY(!PageStack::replaceAll(name));
    QCOMPARE(navigator.routes(), QStringList{u"/layout"_s});
    // A route of the table that no library provides still opens, on its placeholder.
    QVERIFY(PageStack::push(routes::addCostCategory));
    QVERIFY(qobject_cast<PlaceholderPage *>(navigator.currentWidget()));
}

void TestAppPages::everyRouteOpensAndLeavesCleanly_data()
{
    QTest::addColumn<QString>("route");
    for (const PageEntry &entry : AppPages::routes())
        QTest::newRow(qPrintable(entry.name)) << entry.name;
}

// The binding registers every controller of the route without making any; the screen opens;
// leaving the route unregisters them again.
void TestAppPages::everyRouteOpensAndLeavesCleanly()
{
    QFETCH(QString, route);
    const PageEntry *entry = AppPages::find(route);
    QVERIFY(entry);

    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/start"_s);
    QWidget *page = navigator.push(route);
    QVERIFY(page);
    QCOMPARE(navigator.currentWidget(), page);
    if (auto *placeholder = qobject_cast<PlaceholderPage *>(page))
        QCOMPARE(placeholder->title(), route);

    const QStringList controllers = entry->binding.controllers();
    for (const QString &name : controllers) {
        QVERIFY2(ControllerRegistry::isRegistered(name), qPrintable(name));
        if (!ControllerRegistry::kind(name))
            QVERIFY2(!Container::isPrepared<PlaceholderController>(name), qPrintable(name));
    }

    QVERIFY(navigator.pop());
    for (const QString &name : controllers)
        QVERIFY2(!ControllerRegistry::isRegistered(name), qPrintable(name));
}

void TestAppPages::reopeningARouteGivesAFreshController()
{
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);

    navigator.push(u"/add-cost-category"_s);
    QPointer<QObject> first = controller(u"AddCostCategoryController"_s);
    QVERIFY(first);
    QCOMPARE(qobject_cast<PlaceholderController *>(first)->name(), u"AddCostCategoryController"_s);
    QVERIFY(navigator.pop());
    // Unregistered as the route leaves, deleted once the current event is over.
    QVERIFY(!ControllerRegistry::isRegistered(u"AddCostCategoryController"_s));
    flushDeletes();
    QVERIFY(!first);

    navigator.push(u"/add-cost-category"_s);
    QVERIFY(controller(u"AddCostCategoryController"_s));
}

// A route owns what was registered while it was on top and not held already by a route below.
void TestAppPages::controllersGoWithTheRouteThatRegisteredThem()
{
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    navigator.push(u"/add-purchase"_s);
    QPointer<QObject> purchase = controller(u"AddPurchaseController"_s);

    navigator.push(u"/add-product"_s);
    QPointer<QObject> product = controller(u"AddProductController"_s);
    // Registered by the upper screen after its binding ran: a dialog's controller, and a type
    // the route below holds already (ignored).
    ControllerRegistry::lazyPut(u"SubscriptionController"_s);
    QPointer<QObject> subscription = controller(u"SubscriptionController"_s);
    ControllerRegistry::lazyPut(u"AddPurchaseController"_s);
    QVERIFY(product && subscription);

    QVERIFY(navigator.pop());
    flushDeletes();
    QVERIFY(!product);
    QVERIFY(!subscription);
    QVERIFY(purchase);
    QCOMPARE(controller(u"AddPurchaseController"_s).data(), purchase.data());

    // Registrations made while the lower route is on top again belong to it.
    ControllerRegistry::lazyPut(u"PlaygroundController"_s);
    QVERIFY(navigator.pop());
    flushDeletes();
    QVERIFY(!purchase);
    QVERIFY(!ControllerRegistry::isRegistered(u"PlaygroundController"_s));
}

void TestAppPages::longLivedControllersStayWhenTheirRouteLeaves()
{
    QPointer<NavigationController> navigation = NavigationController::registerPermanent();
    QPointer<QObject> sales = ControllerRegistry::put(u"SalesController"_s, true);
    auto *salesList = qobject_cast<PlaceholderController *>(sales);
    QVERIFY(salesList);
    salesList->call(u"getSales"_s);

    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    QCOMPARE(Container::find<NavigationController>(), navigation.data());
    navigator.push(u"/sales"_s);
    QCOMPARE(controller(u"SalesController"_s).data(), sales.data());
    QVERIFY(navigator.pop());
    navigator.replaceAllUntil(u"/auth"_s);
    QVERIFY(navigation);
    QVERIFY(sales);
    QCOMPARE(salesList->calls(), QStringList{u"getSales"_s}); // its list is kept
    // The layout's own controllers went with it.
    QVERIFY(!ControllerRegistry::isRegistered(u"LayoutController"_s));
    QVERIFY(!ControllerRegistry::isRegistered(u"MenuController"_s));
}

// Logout removes the session's feature controllers and returns to "/auth"; what lives as long
// as the application (the navigation controller, the print controller) is the same instance at
// the next sign-in, while the layout's controllers are new.
void TestAppPages::longLivedControllersSurviveLogoutAndSignIn()
{
    QPointer<NavigationController> navigation = NavigationController::registerPermanent();
    QPointer<QObject> print = ControllerRegistry::put(u"PrintInvoiceControllerV2"_s, true);

    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/auth"_s);
    QPointer<QObject> auth = controller(u"AuthController"_s);
    QVERIFY(auth);

    auto signIn = [&navigator] {
        ControllerRegistry::put(u"SalesController"_s, true);
        navigator.replaceAllUntil(u"/layout"_s);
        return controller(u"LayoutController"_s);
    };
    QPointer<QObject> layout = signIn();
    QVERIFY(layout);
    flushDeletes();
    QVERIFY(!auth);
    QPointer<QObject> sales = controller(u"SalesController"_s);

    // Logout.
    QVERIFY(ControllerRegistry::remove(u"SalesController"_s, true));
    navigator.replaceAllUntil(u"/auth"_s);
    flushDeletes();
    QVERIFY(!layout);
    QVERIFY(!sales);

    QPointer<QObject> secondLayout = signIn();
    QVERIFY(secondLayout);
    QVERIFY(navigation);
    QCOMPARE(Container::find<NavigationController>(), navigation.data());
    QVERIFY(print);
    QCOMPARE(controller(u"PrintInvoiceControllerV2"_s).data(), print.data());
}

void TestAppPages::pushingTheCurrentRouteDoesNothing()
{
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    QWidget *pos = navigator.push(u"/pos-v2"_s);
    QPointer<QObject> first = controller(u"PosV2Controller"_s);
    QVERIFY(pos && first);

    QVERIFY(!navigator.push(u"/pos-v2"_s));
    QCOMPARE(navigator.routes(), (QStringList{u"/layout"_s, u"/pos-v2"_s}));
    QCOMPARE(navigator.currentWidget(), pos);
    QCOMPARE(controller(u"PosV2Controller"_s).data(), first.data());
    QVERIFY(navigator.pop());
    flushDeletes();
    QVERIFY(!first);
}

void TestAppPages::controllersReadTheirRoutesArguments()
{
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    const QVariantList editing{u"/add-purchase"_s, true, u"PUR-12"_s};
    navigator.push(u"/add-purchase"_s, editing);
    QCOMPARE(navigator.currentArguments(), editing);
    QVERIFY(verifyArgumentsHandler(u"/add-purchase"_s, navigator.currentArguments()));

    navigator.push(u"/add-purchase-return"_s, editing);
    QVERIFY(!verifyArgumentsHandler(u"/add-purchase-return"_s, navigator.currentArguments()));
    navigator.replace(u"/add-product"_s);
    QVERIFY(!verifyArgumentsHandler(u"/add-product"_s, navigator.currentArguments()));
    QVERIFY(navigator.pop());
    QCOMPARE(navigator.currentArguments(), editing);
}

void TestAppPages::placeholderPageInTheWindow()
{
    ThemeConfigController theme(std::nullopt, false);
    MainWindow window;
    window.navigator()->push(u"/auth"_s);
    auto *page = qobject_cast<PlaceholderPage *>(window.navigator()->push(u"/stock-journal"_s));
    QVERIFY(page);
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(page->title(), u"/stock-journal"_s);
    QCOMPARE(page->shownText(), u"This screen is not built yet."_s);
    QVERIFY(page->backButton()->isVisible());
    QCOMPARE(page->size(), window.size());
    if (!m_output.isEmpty())
        QVERIFY(window.grab().save(m_output + u"/placeholder_page_1366x768.png"_s));
}

namespace {

class ProvidedController : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"AddCostCategoryController";
    using QObject::QObject;
};

int viewsConnected = 0;

void connectViews(ProvidedController *controller)
{
    controller->setProperty("viewsConnected", true);
    ++viewsConnected;
}

} // namespace

// A screen library's page and controller replace the placeholder and the stand-in of their
// names, even after the navigator's routes were installed.
void TestAppPages::providedScreensAndControllersTakeOver()
{
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);

    QVERIFY(AppPages::provideScreen(routes::addCostCategory, [] {
        auto *page = new QWidget;
        page->setObjectName(u"providedPage"_s);
        return page;
    }));
    ControllerRegistry::provide(ControllerKind::of<ProvidedController>());
    const auto restore = qScopeGuard([] {
        AppPages::provideScreen(routes::addCostCategory,
                                [] { return new PlaceholderPage(u"/add-cost-category"_s); });
    });

    QWidget *page = navigator.push(u"/add-cost-category"_s);
    QCOMPARE(page->objectName(), u"providedPage"_s);
    QVERIFY(qobject_cast<ProvidedController *>(controller(u"AddCostCategoryController"_s)));
    QVERIFY(navigator.pop());
    QVERIFY(!ControllerRegistry::isRegistered(u"AddCostCategoryController"_s));
}

// A module connects its views to every instance the registry makes, whether a route's binding
// registers it lazily or a caller puts it by name (the account menu).
void TestAppPages::aKindWithViewsConnectsEveryInstance()
{
    viewsConnected = 0;
    ControllerRegistry::provide(ControllerKind::withViews<ProvidedController, &connectViews>());

    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    navigator.push(u"/add-cost-category"_s);
    QPointer<QObject> fromRoute = controller(u"AddCostCategoryController"_s);
    QVERIFY(qobject_cast<ProvidedController *>(fromRoute));
    QVERIFY(fromRoute->property("viewsConnected").toBool());
    QVERIFY(navigator.pop());
    flushDeletes();
    QVERIFY(!fromRoute);

    QObject *put = ControllerRegistry::put(u"AddCostCategoryController"_s);
    QVERIFY(put && put->property("viewsConnected").toBool());
    // A second put finds the registered one: nothing is connected twice.
    QCOMPARE(ControllerRegistry::put(u"AddCostCategoryController"_s), put);
    QCOMPARE(viewsConnected, 2);
    QVERIFY(ControllerRegistry::remove(u"AddCostCategoryController"_s, true));
}

ORVANE_TEST_MAIN(TestAppPages)
#include "tst_app_pages.moc"
