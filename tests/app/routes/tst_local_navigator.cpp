#include "app/core/container.h"
#include "app/modules/pending/accounts_controller.h"
#include "app/modules/pending/inventry_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/local_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/placeholder_controller.h"
#include "app/routes/placeholder_page.h"
#include "support/test_main.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

PlaceholderController *stub(const QString &name)
{
    return qobject_cast<PlaceholderController *>(ControllerRegistry::find(name));
}

QStringList callsOf(const QString &name)
{
    PlaceholderController *controller = stub(name);
    if (controller)
        return controller->calls();
    // A stand-in with a type of its own records the reloads it was asked for.
    if (auto *inventory = qobject_cast<InventryController *>(ControllerRegistry::find(name)))
        return inventory->reloadsAsked;
    return QStringList{u"<not registered>"_s};
}

// The screen a page shows: the route-table name its placeholder stands for.
QString screenOf(QWidget *page)
{
    auto *placeholder = qobject_cast<PlaceholderPage *>(page);
    return placeholder ? placeholder->route() : QString();
}

const QStringList longLived{u"DashboardController"_s, u"InventryController"_s, u"SalesController"_s,
                            u"AccountsController"_s};

} // namespace

class TestLocalNavigator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuHasThirtyNamesEachWithItsScreen();
    void startsAtTheDashboardAboveTheRoot();
    void switchPreparesTheScreensController_data();
    void switchPreparesTheScreensController();
    void sameEntryTwiceReusesItsControllerAndReloads();
    void controllerTypeReloadsThroughItsHook();
    void navigateToAnnouncesEveryChoice();
    void newScreenFadesIn();
    void menuControllersStayWhileTheLayoutStays();

private:
    QPointer<NavigationController> m_navigation;
};

// The session as sign-in leaves it: the navigation controller and the long-lived list
// controllers the switch only finds.
void TestLocalNavigator::init()
{
    registerPendingScreens();
    m_navigation = NavigationController::registerPermanent();
    for (const QString &name : longLived)
        ControllerRegistry::put(name, true);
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
    QCOMPARE(callsOf(u"DashboardController"_s), QStringList{u"getDashboardData"_s});
    QCOMPARE(m_navigation->currentRoute(), u"/dashboard"_s);
    QVERIFY(!navigator.fade());
}

void TestLocalNavigator::switchPreparesTheScreensController_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("controller"); // empty: nothing is registered
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("lazy with reload") << u"/payments"_s << u"/payments"_s << u"PaymentsController"_s
                                      << QStringList{u"getVouchers"_s};
    QTest::newRow("lazy list reload")
        << u"/purchase-returns"_s << u"/purchase-returns"_s << u"PurchaseReturnsController"_s
        << QStringList{u"getList"_s};
    QTest::newRow("lazy accounts")
        << u"/customers-suppliers"_s << u"/customers-suppliers"_s
        << u"CustomersSuppliersController"_s << QStringList{u"getAccounts"_s};
    QTest::newRow("lazy only") << u"/settings"_s << u"/settings"_s << u"SettingsController"_s
                               << QStringList{};
    QTest::newRow("long-lived products")
        << u"/inventry"_s << u"/inventry"_s << u"InventryController"_s
        << QStringList{u"getProducts"_s};
    QTest::newRow("long-lived sales")
        << u"/sales"_s << u"/sales"_s << u"SalesController"_s << QStringList{u"getSales"_s};
    QTest::newRow("nothing") << u"/home"_s << u"/home"_s << QString() << QStringList{};
    QTest::newRow("letter case differs")
        << u"/Sales"_s << u"/dashboard"_s << QString() << QStringList{};
    QTest::newRow("root") << u"/"_s << u"/dashboard"_s << QString() << QStringList{};
    QTest::newRow("outside the menu")
        << u"/add-purchase"_s << u"/dashboard"_s << QString() << QStringList{};
}

void TestLocalNavigator::switchPreparesTheScreensController()
{
    QFETCH(QString, route);
    QFETCH(QString, screen);
    QFETCH(QString, controller);
    QFETCH(QStringList, calls);

    LocalNavigator navigator;
    const QStringList dashboardCalls = callsOf(u"DashboardController"_s);
    const qsizetype registered = Container::scopeSize(0);

    m_navigation->navigateTo(route);
    QCOMPARE(navigator.routes(), QStringList{route});
    QCOMPARE(screenOf(navigator.currentWidget()), screen);
    QCOMPARE(callsOf(u"DashboardController"_s), dashboardCalls); // the fallback reloads nothing
    if (controller.isEmpty()) {
        QCOMPARE(Container::scopeSize(0), registered);
    } else {
        const bool isLongLived = longLived.contains(controller);
        QCOMPARE(Container::scopeSize(0), registered + (isLongLived ? 0 : 1));
        QCOMPARE(callsOf(controller), calls);
    }
}

void TestLocalNavigator::sameEntryTwiceReusesItsControllerAndReloads()
{
    LocalNavigator navigator;
    m_navigation->navigateTo(u"/payments"_s);
    QPointer<PlaceholderController> payments = stub(u"PaymentsController"_s);
    QPointer<QWidget> firstPage = navigator.currentWidget();
    m_navigation->navigateTo(u"/payments"_s);

    QCOMPARE(stub(u"PaymentsController"_s), payments.data());
    QCOMPARE(payments->calls(), (QStringList{u"getVouchers"_s, u"getVouchers"_s}));
    // A fresh screen replaces the old one; the stack stays one page deep.
    QVERIFY(navigator.currentWidget() != firstPage);
    QCOMPARE(navigator.routes(), QStringList{u"/payments"_s});
    QCOMPARE(navigator.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!firstPage);
}

// A controller whose type exists is found by that type and reloaded through its own handler.
void TestLocalNavigator::controllerTypeReloadsThroughItsHook()
{
    LocalNavigator navigator;
    auto *accounts = Container::find<AccountsController>();
    QVERIFY(accounts);
    QCOMPARE(ControllerRegistry::find(u"AccountsController"_s), static_cast<QObject *>(accounts));
    QSignalSpy reloads(accounts, &AccountsController::reloadRequested);
    m_navigation->navigateTo(u"/accounts"_s);
    QCOMPARE(screenOf(navigator.currentWidget()), u"/accounts"_s);
    QCOMPARE(reloads.size(), 1);
    QCOMPARE(reloads.first().first().toString(), u"getAccounts"_s);
    QVERIFY(!Container::isRegistered<PlaceholderController>(u"AccountsController"_s));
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
    QPointer<PlaceholderController> payments = stub(u"PaymentsController"_s);
    app.push(u"/add-purchase"_s);
    m_navigation->navigateTo(u"/receipts"_s);
    QPointer<PlaceholderController> receipts = stub(u"ReceiptsController"_s);
    QVERIFY(app.pop());
    m_navigation->navigateTo(u"/dashboard"_s);
    QVERIFY(payments);
    QVERIFY(receipts);

    app.replaceAllUntil(u"/auth"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!payments);
    QVERIFY(!receipts);
    QVERIFY(m_navigation);
    QVERIFY(stub(u"SalesController"_s));
}

ORVANE_TEST_MAIN(TestLocalNavigator)
#include "tst_local_navigator.moc"
