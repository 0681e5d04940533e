#include "app/core/container.h"
#include "app/main_window.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/app_assets.h"
#include "support/screenshot_file.h"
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

// The controllers of the screens this test provides; each is its own type.
template<int N>
class ScreenController : public QObject
{};

using FormController = ScreenController<1>;
using ListController = ScreenController<2>;
using DialogController = ScreenController<3>;
using SessionListController = ScreenController<4>;

template<typename C>
QPointer<QObject> found()
{
    return Container::find<C>();
}

template<typename C>
constexpr ControllerKind kind = ControllerKind::of<C>();

QStringList &providedRoutes()
{
    static QStringList routes;
    return routes;
}

// A screen of the table provided with `controllers`, shown as a placeholder of its route, until
// the test ends.
void provide(QStringView route, QList<ControllerKind> controllers)
{
    const QString name = route.toString();
    providedRoutes().append(name);
    QVERIFY(AppPages::provideScreen(
        route, [name] { return new PlaceholderPage(name); }, std::move(controllers)));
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
    void sessionControllersStayWhenTheirRouteLeaves();
    void sessionControllersEndWithTheSession();
    void pushingTheCurrentRouteDoesNothing();
    void controllersReadTheirRoutesArguments();
    void argumentsAreOnlyThoseOfTheRouteOnTop();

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
    for (const QString &route : std::exchange(providedRoutes(), {}))
        AppPages::provideScreen(route, [route] { return new PlaceholderPage(route); });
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
        // Nothing is provided in this test's program yet: no route registers a controller.
        if (!AppPages::hasScreen(entry.name))
            QVERIFY2(entry.binding.controllers().isEmpty(), qPrintable(entry.name));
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
// route with its screen and binding (the controllers a provided screen's binding registers are
// checked against the fourth column where the screens are provided, tst_provided_screens).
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
    QVERIFY(!controllers.isEmpty());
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

// A route still on its placeholder registers nothing; one whose screen is provided registers
// its controllers without making any, and leaving the route unregisters them again.
void TestAppPages::everyRouteOpensAndLeavesCleanly()
{
    QFETCH(QString, route);
    QVERIFY(AppPages::find(route));

    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/start"_s);
    QWidget *page = navigator.push(route);
    QVERIFY(page);
    QCOMPARE(navigator.currentWidget(), page);
    auto *placeholder = qobject_cast<PlaceholderPage *>(page);
    QVERIFY(placeholder);
    QCOMPARE(placeholder->title(), route);
    QCOMPARE(Container::scopeSize(Container::activeScope()), 0);

    provide(route, {kind<FormController>, kind<ListController>});
    QVERIFY(navigator.pop());
    navigator.push(route);
    QVERIFY(Container::isRegistered<FormController>());
    QVERIFY(Container::isRegistered<ListController>());
    QVERIFY(!Container::isPrepared<FormController>());
    QVERIFY(navigator.pop());
    QVERIFY(!Container::isRegistered<FormController>());
    QVERIFY(!Container::isRegistered<ListController>());
}

void TestAppPages::reopeningARouteGivesAFreshController()
{
    provide(routes::addCostCategory, {kind<FormController>});
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);

    navigator.push(u"/add-cost-category"_s);
    QPointer<QObject> first = found<FormController>();
    QVERIFY(first);
    QVERIFY(navigator.pop());
    // Unregistered as the route leaves, deleted once the current event is over.
    QVERIFY(!Container::isRegistered<FormController>());
    flushDeletes();
    QVERIFY(!first);

    navigator.push(u"/add-cost-category"_s);
    QVERIFY(found<FormController>());
}

// A route owns what was registered while it was on top and not held already by a route below.
void TestAppPages::controllersGoWithTheRouteThatRegisteredThem()
{
    provide(routes::addPurchase, {kind<ListController>});
    provide(routes::addProduct, {kind<FormController>});
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    navigator.push(u"/add-purchase"_s);
    QPointer<QObject> purchase = found<ListController>();

    navigator.push(u"/add-product"_s);
    QPointer<QObject> product = found<FormController>();
    // Registered by the upper screen after its binding ran: a dialog's controller, and a type
    // the route below holds already (ignored).
    kind<DialogController>.lazyPut();
    QPointer<QObject> dialog = found<DialogController>();
    kind<ListController>.lazyPut();
    QVERIFY(product && dialog);

    QVERIFY(navigator.pop());
    flushDeletes();
    QVERIFY(!product);
    QVERIFY(!dialog);
    QVERIFY(purchase);
    QCOMPARE(found<ListController>().data(), purchase.data());

    // Registrations made while the lower route is on top again belong to it.
    kind<DialogController>.lazyPut();
    QVERIFY(navigator.pop());
    flushDeletes();
    QVERIFY(!purchase);
    QVERIFY(!Container::isRegistered<DialogController>());
}

// A controller the session keeps serves the route's binding, which leaves it as it is.
void TestAppPages::sessionControllersStayWhenTheirRouteLeaves()
{
    provide(routes::layout, {kind<FormController>});
    provide(routes::sales, {kind<SessionListController>});
    QPointer<NavigationController> navigation = NavigationController::registerPermanent();
    QPointer<QObject> sales =
        kind<SessionListController>.put({.tag = {}, .permanent = false, .session = true});

    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    QPointer<QObject> layout = found<FormController>();
    QCOMPARE(Container::find<NavigationController>(), navigation.data());
    navigator.push(u"/sales"_s);
    QCOMPARE(found<SessionListController>().data(), sales.data());
    QVERIFY(navigator.pop());
    navigator.replaceAllUntil(u"/auth"_s);
    flushDeletes();
    QVERIFY(navigation);
    QVERIFY(sales);
    // The layout's own controllers went with it.
    QVERIFY(!layout);
}

// The end of a session ends what it kept at once, and the next sign-in makes new ones; what
// lives as long as the program (the navigation controller) is the same instance.
void TestAppPages::sessionControllersEndWithTheSession()
{
    provide(routes::layout, {kind<FormController>});
    QPointer<NavigationController> navigation = NavigationController::registerPermanent();
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/auth"_s);

    auto signIn = [&navigator] {
        kind<SessionListController>.put({.tag = {}, .permanent = false, .session = true});
        navigator.replaceAllUntil(u"/layout"_s);
        return found<SessionListController>();
    };
    QPointer<QObject> sales = signIn();
    QPointer<QObject> layout = found<FormController>();
    QVERIFY(sales && layout);

    // Logout.
    Container::endSession();
    QVERIFY(!Container::isRegistered<SessionListController>());
    navigator.replaceAllUntil(u"/auth"_s);
    flushDeletes();
    QVERIFY(!layout);
    QVERIFY(!sales);

    QPointer<QObject> next = signIn();
    QVERIFY(next);
    QCOMPARE(Container::find<NavigationController>(), navigation.data());
}

void TestAppPages::pushingTheCurrentRouteDoesNothing()
{
    provide(routes::posV2, {kind<FormController>});
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    QWidget *pos = navigator.push(u"/pos-v2"_s);
    QPointer<QObject> first = found<FormController>();
    QVERIFY(pos && first);

    QVERIFY(!navigator.push(u"/pos-v2"_s));
    QCOMPARE(navigator.routes(), (QStringList{u"/layout"_s, u"/pos-v2"_s}));
    QCOMPARE(navigator.currentWidget(), pos);
    QCOMPARE(found<FormController>().data(), first.data());
    QVERIFY(navigator.pop());
    flushDeletes();
    QVERIFY(!first);
}

// A route is pushed with its own argument struct and read back as it, records by value.
void TestAppPages::controllersReadTheirRoutesArguments()
{
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    DayRegisterModel record;
    record.id = u"R1"_s;
    record.openingBalance = 500;
    QVERIFY(PageStack::push(routes::addDayRegister, {record}));
    const std::optional<route_args::AddDayRegister> read =
        PageStack::arguments(routes::addDayRegister);
    QVERIFY(read);
    QCOMPARE(read->dayRegister, record);

    // A page above hides them; popping it shows them again.
    route_args::PosV2 bill;
    bill.isOrderMode = true;
    QVERIFY(PageStack::push(routes::posV2, bill));
    QVERIFY(!PageStack::arguments(routes::addDayRegister));
    QCOMPARE(PageStack::arguments(routes::posV2)->isOrderMode, true);
    QVERIFY(PageStack::back());
    QCOMPARE(PageStack::arguments(routes::addDayRegister)->dayRegister.id, record.id);
}

// Nothing is read for a page pushed without arguments, or of another route than the one asked.
void TestAppPages::argumentsAreOnlyThoseOfTheRouteOnTop()
{
    AppNavigator navigator;
    AppPages::install(navigator);
    QVERIFY(!PageStack::arguments(routes::posV2)); // an empty stack
    navigator.push(u"/layout"_s);
    QVERIFY(PageStack::push(routes::posV2));
    QVERIFY(!PageStack::arguments(routes::posV2));
    QVERIFY(PageStack::back());
    QVERIFY(PageStack::push(routes::saleDetail, {u"S9"_s}));
    QVERIFY(!PageStack::arguments(routes::addSalesReturn));
    QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"S9"_s);
    // Replacing the whole stack carries the new page's arguments.
    QVERIFY(PageStack::replaceAll(routes::ledger, {AccountModel{}}));
    QVERIFY(PageStack::arguments(routes::ledger));
    QCOMPARE(navigator.routes(), QStringList{u"/ledger"_s});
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
        QVERIFY(screenshot_file::savePng(window.grab(),
                                         m_output + u"/placeholder_page_1366x768.png"_s));
}

namespace {

int viewsConnected = 0;

void connectViews(DialogController *controller)
{
    controller->setProperty("viewsConnected", true);
    ++viewsConnected;
}

} // namespace

// A screen library's page and controllers replace the placeholder, even after the navigator's
// routes were installed.
void TestAppPages::providedScreensAndControllersTakeOver()
{
    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);

    QVERIFY(AppPages::provideScreen(routes::addCostCategory,
                                    [] {
                                        auto *page = new QWidget;
                                        page->setObjectName(u"providedPage"_s);
                                        return page;
                                    },
                                    {kind<FormController>}));
    const auto restore = qScopeGuard([] {
        AppPages::provideScreen(routes::addCostCategory,
                                [] { return new PlaceholderPage(u"/add-cost-category"_s); });
    });

    QWidget *page = navigator.push(u"/add-cost-category"_s);
    QCOMPARE(page->objectName(), u"providedPage"_s);
    QVERIFY(found<FormController>());
    QCOMPARE(AppPages::controllersOf(routes::addCostCategory).first().name(),
             u"(anonymous namespace)::ScreenController<1>"_s);
    QVERIFY(navigator.pop());
    QVERIFY(!Container::isRegistered<FormController>());
}

// A module connects its views to every instance its kind makes, whether a route's binding
// registers it lazily or a caller puts it (the account menu).
void TestAppPages::aKindWithViewsConnectsEveryInstance()
{
    viewsConnected = 0;
    constexpr ControllerKind withViews =
        ControllerKind::withViews<DialogController, &connectViews>();
    provide(routes::addCostCategory, {withViews});

    AppNavigator navigator;
    AppPages::install(navigator);
    navigator.push(u"/layout"_s);
    navigator.push(u"/add-cost-category"_s);
    QPointer<QObject> fromRoute = found<DialogController>();
    QVERIFY(fromRoute && fromRoute->property("viewsConnected").toBool());
    QVERIFY(navigator.pop());
    flushDeletes();
    QVERIFY(!fromRoute);

    QObject *put = withViews.put({});
    QVERIFY(put && put->property("viewsConnected").toBool());
    // A second put finds the registered one: nothing is connected twice.
    QCOMPARE(withViews.put({}), put);
    QCOMPARE(viewsConnected, 2);
    QVERIFY(withViews.remove(true));
}

ORVANE_TEST_MAIN(TestAppPages)
#include "tst_app_pages.moc"
