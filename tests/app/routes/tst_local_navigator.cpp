#include "app/core/container.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/local_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/placeholder_page.h"
#include "support/test_main.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A list controller of a menu screen: it counts the reloads the menu starts on it.
template<int N>
class MenuListController : public QObject
{
public:
    QStringList reloads;
};

template<int N>
void reloadMenuList(QObject *controller)
{
    static_cast<MenuListController<N> *>(controller)->reloads.append(u"reload"_s);
}

template<int N>
constexpr ControllerKind menuKind = ControllerKind::of<MenuListController<N>>(&reloadMenuList<N>);

// Controllers of menu screens whose lists the menu does not reload.
class MenuSettingsController : public QObject
{};
class MenuMoreController : public QObject
{};

// The menu routes this test gives screens: a placeholder page (so the shown route can be read)
// with the controllers its binding registers.
void provideMenuScreen(QStringView route, QList<ControllerKind> controllers)
{
    const QString name = route.toString();
    AppPages::provideScreen(
        route, [name] { return new PlaceholderPage(name); }, std::move(controllers));
}

// The reloads the menu started on the registered controller of kind N; null when none is.
template<int N>
QStringList reloadsOf()
{
    auto *controller = Container::find<MenuListController<N>>();
    return controller ? controller->reloads : QStringList{u"<not registered>"_s};
}

// The screen a page shows: the route-table name its placeholder stands for.
QString screenOf(QWidget *page)
{
    auto *placeholder = qobject_cast<PlaceholderPage *>(page);
    return placeholder ? placeholder->route() : QString();
}

enum Kind { dashboard = 1, inventry, sales, payments, receipts, purchaseReturns };

} // namespace

class TestLocalNavigator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menuHasThirtyNamesEachWithItsScreen();
    void startsAtTheDashboardAboveTheRoot();
    void switchPreparesTheScreensControllers_data();
    void switchPreparesTheScreensControllers();
    void sameEntryTwiceReusesItsControllerAndReloads();
    void aLongLivedControllerIsOnlyFound();
    void navigateToAnnouncesEveryChoice();
    void newScreenFadesIn();
    void menuControllersStayWhileTheLayoutStays();
    void aPageScopedEntryStartsFreshOnEachVisit();

private:
    QPointer<NavigationController> m_navigation;
};

void TestLocalNavigator::initTestCase()
{
    provideMenuScreen(u"/dashboard", {menuKind<dashboard>});
    provideMenuScreen(u"/inventry", {menuKind<inventry>});
    provideMenuScreen(u"/sales", {menuKind<sales>});
    provideMenuScreen(u"/payments", {menuKind<payments>});
    provideMenuScreen(u"/receipts", {menuKind<receipts>});
    provideMenuScreen(u"/purchase-returns", {menuKind<purchaseReturns>});
    provideMenuScreen(u"/settings", {ControllerKind::of<MenuSettingsController>()});
    provideMenuScreen(u"/more", {ControllerKind::of<MenuMoreController>()});
    // A menu route whose screen finds its own controllers: the switch registers nothing.
    provideMenuScreen(u"/home", {ControllerKind::of<MenuSettingsController>()});
}

// The session as sign-in leaves it: the navigation controller and the long-lived list
// controllers the switch only finds.
void TestLocalNavigator::init()
{
    m_navigation = NavigationController::registerPermanent();
    for (const ControllerKind &kind : {menuKind<dashboard>, menuKind<inventry>, menuKind<sales>})
        kind.put({.tag = {}, .permanent = false, .session = true});
}

void TestLocalNavigator::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Container::reset();
}

void TestLocalNavigator::menuHasThirtyNamesEachWithItsScreen()
{
    const QStringList names = menuRouteNames();
    QCOMPARE(names.size(), 30);
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 30);
    QCOMPARE(names.first(), u"/dashboard"_s);
    LocalNavigator navigator;
    for (const QString &name : names) {
        QVERIFY2(AppPages::find(name), qPrintable(name));
        QCOMPARE(screenOf(navigator.replaceAll(name)), name);
    }
}

void TestLocalNavigator::startsAtTheDashboardAboveTheRoot()
{
    m_navigation->currentRoute = u"/payments"_s; // left from a previous session
    LocalNavigator navigator;
    QCOMPARE(navigator.routes(), (QStringList{u"/"_s, u"/dashboard"_s}));
    QCOMPARE(navigator.count(), 2);
    QCOMPARE(screenOf(navigator.widget(0)), u"/dashboard"_s);
    QCOMPARE(screenOf(navigator.currentWidget()), u"/dashboard"_s);
    // Only the "/dashboard" route reloads; the root falls through to the plain dashboard.
    QCOMPARE(reloadsOf<dashboard>(), QStringList{u"reload"_s});
    QCOMPARE(m_navigation->currentRoute(), u"/dashboard"_s);
    QVERIFY(!navigator.fade());
}

void TestLocalNavigator::switchPreparesTheScreensControllers_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("screen");
    // How many controllers the switch registers, and the reloads it starts on payments'.
    QTest::addColumn<int>("registered");
    QTest::addColumn<QStringList>("paymentReloads");

    const QStringList once{u"reload"_s};
    const QStringList none{u"<not registered>"_s};
    QTest::newRow("lazy with reload") << u"/payments"_s << u"/payments"_s << 1 << once;
    QTest::newRow("lazy without reload") << u"/more"_s << u"/more"_s << 1 << none;
    QTest::newRow("page-scoped") << u"/settings"_s << u"/settings"_s << 0 << none;
    QTest::newRow("long-lived") << u"/sales"_s << u"/sales"_s << 0 << none;
    QTest::newRow("the screen finds its own") << u"/home"_s << u"/home"_s << 0 << none;
    QTest::newRow("not built yet") << u"/journal"_s << u"/journal"_s << 0 << none;
    QTest::newRow("letter case differs") << u"/Payments"_s << u"/dashboard"_s << 0 << none;
    QTest::newRow("root") << u"/"_s << u"/dashboard"_s << 0 << none;
    QTest::newRow("outside the menu") << u"/add-purchase"_s << u"/dashboard"_s << 0 << none;
}

void TestLocalNavigator::switchPreparesTheScreensControllers()
{
    QFETCH(QString, route);
    QFETCH(QString, screen);
    QFETCH(int, registered);
    QFETCH(QStringList, paymentReloads);

    LocalNavigator navigator;
    const QStringList dashboardReloads = reloadsOf<dashboard>();
    const qsizetype before = Container::scopeSize(0);

    m_navigation->navigateTo(route);
    QCOMPARE(navigator.routes(), QStringList{route});
    QCOMPARE(screenOf(navigator.currentWidget()), screen);
    QCOMPARE(reloadsOf<dashboard>(), dashboardReloads); // the fallback reloads nothing
    QCOMPARE(Container::scopeSize(0), before + registered);
    QCOMPARE(reloadsOf<payments>(), paymentReloads);
}

void TestLocalNavigator::sameEntryTwiceReusesItsControllerAndReloads()
{
    LocalNavigator navigator;
    m_navigation->navigateTo(u"/payments"_s);
    QPointer<QObject> controller = Container::find<MenuListController<payments>>();
    QPointer<QWidget> firstPage = navigator.currentWidget();
    m_navigation->navigateTo(u"/payments"_s);

    QCOMPARE(Container::find<MenuListController<payments>>(), controller.data());
    QCOMPARE(reloadsOf<payments>(), (QStringList{u"reload"_s, u"reload"_s}));
    // A fresh screen replaces the old one; the stack stays one page deep.
    QVERIFY(navigator.currentWidget() != firstPage);
    QCOMPARE(navigator.routes(), QStringList{u"/payments"_s});
    QCOMPARE(navigator.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!firstPage);
}

// The session's instance is the one reloaded; before sign-in made it, the screen shows without a
// reload and nothing is registered in its place.
void TestLocalNavigator::aLongLivedControllerIsOnlyFound()
{
    LocalNavigator navigator;
    auto *inventory = Container::find<MenuListController<inventry>>();
    m_navigation->navigateTo(u"/inventry"_s);
    QCOMPARE(inventory->reloads, QStringList{u"reload"_s});

    Container::endSession();
    m_navigation->navigateTo(u"/inventry"_s);
    QCOMPARE(screenOf(navigator.currentWidget()), u"/inventry"_s);
    QVERIFY(!Container::isRegistered<MenuListController<inventry>>());
}

// The side menu redraws its mark and the layout closes its drawer even when the same entry is
// chosen again.
void TestLocalNavigator::navigateToAnnouncesEveryChoice()
{
    LocalNavigator navigator;
    QSignalSpy marks(&m_navigation->currentRoute, &RxBase::changed);
    QSignalSpy drawer(m_navigation.data(), &NavigationController::closeDrawerRequested);
    QSignalSpy shown(&navigator, &LocalNavigator::currentRouteChanged);
    m_navigation->navigateTo(u"/sales"_s);
    m_navigation->navigateTo(u"/sales"_s);
    QCOMPARE(marks.size(), 2);
    QCOMPARE(drawer.size(), 2);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(m_navigation->currentRoute(), u"/sales"_s);
}

void TestLocalNavigator::newScreenFadesIn()
{
    LocalNavigator navigator;
    navigator.resize(800, 600);
    navigator.show();
    m_navigation->navigateTo(u"/sales"_s);
    m_navigation->navigateTo(u"/inventry"_s);
    QWidget *page = navigator.currentWidget();
    QCOMPARE(screenOf(page), u"/inventry"_s);

    QPointer<QPropertyAnimation> fade = navigator.fade();
    QVERIFY(fade);
    QCOMPARE(fade->duration(), 200);
    QCOMPARE(fade->targetObject(), static_cast<QObject *>(page->graphicsEffect()));
    QCOMPARE(fade->propertyName(), QByteArray("opacity"));
    QCOMPARE(fade->startValue().toDouble(), 0.0);
    QCOMPARE(fade->endValue().toDouble(), 1.0);
    QCOMPARE(fade->state(), QAbstractAnimation::Running);

    QSignalSpy finished(fade.data(), &QAbstractAnimation::finished);
    QVERIFY(finished.wait(5000));
    // Once faded in, the page is drawn without the effect.
    QVERIFY(!page->graphicsEffect());
}

// The switch's registrations belong to the layout page that holds the nested navigator: they
// outlive nested page changes and pages pushed above the layout, and go with the layout.
void TestLocalNavigator::menuControllersStayWhileTheLayoutStays()
{
    AppNavigator app;
    AppPages::install(app);
    app.push(u"/auth"_s);
    QWidget *layout = app.replaceAllUntil(u"/layout"_s);
    new LocalNavigator(layout); // as the layout's content area does

    m_navigation->navigateTo(u"/payments"_s);
    QPointer<QObject> paymentList = Container::find<MenuListController<payments>>();
    app.push(u"/add-purchase"_s);
    m_navigation->navigateTo(u"/receipts"_s);
    QPointer<QObject> receiptList = Container::find<MenuListController<receipts>>();
    QVERIFY(app.pop());
    m_navigation->navigateTo(u"/dashboard"_s);
    QVERIFY(paymentList);
    QVERIFY(receiptList);

    app.replaceAllUntil(u"/auth"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!paymentList);
    QVERIFY(!receiptList);
    QVERIFY(m_navigation);
    QVERIFY(Container::find<MenuListController<sales>>());
}

// "/settings" keeps its controller for as long as its nested page stays, pages pushed above it
// included, and each visit, the same entry chosen again too, makes a fresh one.
void TestLocalNavigator::aPageScopedEntryStartsFreshOnEachVisit()
{
    auto navigator = std::make_unique<LocalNavigator>();
    m_navigation->navigateTo(u"/settings"_s);
    QPointer<QObject> first = Container::find<MenuSettingsController>();
    QVERIFY(first);
    navigator->push(u"/payments"_s);
    QVERIFY(navigator->pop());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Container::find<MenuSettingsController>(), first.data());

    m_navigation->navigateTo(u"/settings"_s);
    QPointer<QObject> second = Container::find<MenuSettingsController>();
    QVERIFY(second && second != first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(Container::find<MenuSettingsController>(), second.data());

    m_navigation->navigateTo(u"/sales"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QVERIFY(!Container::isRegistered<MenuSettingsController>());

    m_navigation->navigateTo(u"/settings"_s);
    QPointer<QObject> third = Container::find<MenuSettingsController>();
    navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!third);
}

ORVANE_TEST_MAIN(TestLocalNavigator)
#include "tst_local_navigator.moc"
