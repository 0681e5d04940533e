#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/account_button.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/feature_acts.h"
#include "app/main_window.h"
#include "app/modules/layout/controllers/layout_controller.h"
#include "app/modules/layout/layout_screens.h"
#include "app/modules/layout/views/layout_view.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/layout/views/top_nav.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/local_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/session/side_menu_state.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/responsive_widget.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace {

// The point of sale's visit controller, which "POS" drops so that the screen starts afresh.
class PosVisitController : public QObject
{};

} // namespace

namespace {

QStringList titlesOf(const QList<SubMenuEntry> &entries)
{
    QStringList titles;
    for (const SubMenuEntry &entry : entries)
        titles.append(entry.title);
    return titles;
}

} // namespace

class TstLayoutView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    SessionState *m_session = nullptr;
    MainWindow *m_window = nullptr;
    ToastRecorder m_toasts;

    // The layout page stays at the bottom of the stack while pages open above it.
    LayoutView *layout() const { return m_window->navigator()->findChild<LayoutView *>(); }
    // The side menu the user sees: the panel's on a large window, the drawer's otherwise.
    SideMenu *visibleMenu() const
    {
        if (auto *large = qobject_cast<LargeScreen *>(layout()->arrangement()))
            return large->sideMenu();
        return layout()->drawer()->menu();
    }
    void showAt(int width, int height = 900)
    {
        m_window->resize(width, height);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QStringList nestedRoutes() const { return layout()->content()->navigator()->routes(); }
    void click(QWidget *widget)
    {
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

private Q_SLOTS:
    void initTestCase() { registerLayoutScreens(); }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_session = &m_fixture->session();
        NavigationController::registerPermanent();
        m_window = new MainWindow;
        m_window->navigator()->push(u"/layout"_s);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        showAt(1920, 1080);
        m_toasts.clear();
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    void arrangementFollowsTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("menuButton");
        QTest::addColumn<bool>("bottomBar");
        QTest::newRow("1920") << 1920 << true << u"appBarLargeScreen"_s << false << false;
        QTest::newRow("1366") << 1366 << true << u"appBarLargeScreen"_s << false << false;
        QTest::newRow("1365") << 1365 << false << u"appBarLargeScreen"_s << true << false;
        QTest::newRow("768") << 768 << false << u"appBarLargeScreen"_s << true << false;
        QTest::newRow("767") << 767 << false << u"appBarSmallScreen"_s << true << true;
    }
    void arrangementFollowsTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, large);
        QFETCH(QString, bar);
        QFETCH(bool, menuButton);
        QFETCH(bool, bottomBar);
        showAt(width);
        QWidget *arrangement = layout()->arrangement();
        QCOMPARE(bool(qobject_cast<LargeScreen *>(arrangement)), large);
        auto *small = qobject_cast<SmallScreen *>(arrangement);
        QWidget *topBar =
            large ? static_cast<LargeScreen *>(arrangement)->topBar() : small->topBar();
        QCOMPARE(topBar->objectName(), bar);
        if (auto *largeBar = qobject_cast<AppBarLargeScreen *>(topBar))
            QCOMPARE(largeBar->menuButton() != nullptr, menuButton);
        if (small)
            QCOMPARE(small->bottomBar() != nullptr, bottomBar);
        if (large) {
            QCOMPARE(static_cast<LargeScreen *>(arrangement)->sideMenu()->parentWidget()->width(),
                     260);
            // The search box takes the free width; the labelled buttons keep their whole titles.
            for (const auto *button : topBar->findChildren<AppBarButton *>())
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(u"%1: %2 < %3"_s.arg(button->text())
                                        .arg(button->width())
                                        .arg(button->sizeHint().width())));
        }
        // The content area and its stack survive every change of arrangement.
        QCOMPARE(nestedRoutes(), QStringList({u"/"_s, u"/dashboard"_s}));
        QVERIFY(layout()->content()->isVisible());
    }

    void nestedStackSurvivesAChangeOfArrangement()
    {
        Container::find<NavigationController>()->navigateTo(u"/payments"_s);
        showAt(700);
        QCOMPARE(nestedRoutes(), QStringList{u"/payments"_s});
        showAt(1500);
        QCOMPARE(nestedRoutes(), QStringList{u"/payments"_s});
    }

    void groupsFollowTheBusinessSettings_data()
    {
        QTest::addColumn<bool>("flags");
        QTest::addColumn<QStringList>("accounts");
        QTest::addColumn<QStringList>("inventory");
        QTest::newRow("off") << false
                             << QStringList{u"All Accounts"_s, u"Customers/Suppliers"_s,
                                            u"Payment Accounts"_s}
                             << QStringList{u"All Products"_s,       u"Category"_s,
                                            u"Print Label"_s,        u"Brands"_s,
                                            u"Variations"_s,         u"Stock Journal"_s,
                                            u"Physical Stock (V)"_s, u"Stock Transfers (V)"_s};
        QTest::newRow("on") << true
                            << QStringList{u"All Accounts"_s, u"Customers/Suppliers"_s,
                                           u"Payment Accounts"_s, u"Groups"_s, u"Cost Centre"_s}
                            << QStringList{u"All Products"_s,        u"Category"_s,
                                           u"Print Label"_s,         u"Brands"_s,
                                           u"Variations"_s,          u"Price Groups"_s,
                                           u"Stock Journal"_s,       u"Physical Stock (V)"_s,
                                           u"Stock Transfers (V)"_s, u"Stock Transfer"_s};
    }
    void groupsFollowTheBusinessSettings()
    {
        QFETCH(bool, flags);
        QFETCH(QStringList, accounts);
        QFETCH(QStringList, inventory);
        m_session->businessSettings.update([flags](BusinessSettings &s) {
            s.accountingSettings.isAccountGroupEnabled = flags;
            s.accountingSettings.isCostCenterEnabled = flags;
            s.inventorySettings.isPriceGroupEnabled = flags;
            s.inventorySettings.isStockTransferEnabled = flags;
        });
        // The menu on screen is rebuilt from the settings, not only the entry table.
        SideMenu *menu = visibleMenu();
        QCOMPARE(titlesOf(menu->item(u"Accounts"_s)->entry().subMenu), accounts);
        QCOMPARE(titlesOf(menu->item(u"Inventory"_s)->entry().subMenu), inventory);
        QCOMPARE(menu->item(u"Accounts"_s)->subItems().size(), accounts.size());
    }

    void entriesOpenWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("opensPage");
        QTest::newRow("Dashboard") << u"Dashboard"_s << u"/dashboard"_s << false;
        QTest::newRow("Production") << u"Production"_s << u"/manufacturing-model"_s << true;
        QTest::newRow("Reports") << u"Reports"_s << u"/reports-landing-page"_s << false;
        QTest::newRow("Users") << u"Users"_s << u"/users"_s << false;
        QTest::newRow("CRM") << u"CRM"_s << u"/crm-landing"_s << true;
        QTest::newRow("HRM") << u"HRM"_s << u"/hrm-landing"_s << true;
        QTest::newRow("Locations") << u"Locations"_s << u"/my-locations"_s << true;
        QTest::newRow("Settings") << u"Settings"_s << u"/settings"_s << false;
    }
    void entriesOpenWhereTheyBelong()
    {
        QFETCH(QString, title);
        QFETCH(QString, route);
        QFETCH(bool, opensPage);
        SideMenuItem *item = visibleMenu()->item(title);
        QVERIFY(item);
        QCOMPARE(item->entry().route, route);
        click(item->header());
        if (opensPage) {
            QCOMPARE(m_window->navigator()->currentRoute(), route);
            QCOMPARE(nestedRoutes(), QStringList({u"/"_s, u"/dashboard"_s}));
        } else {
            QCOMPARE(m_window->navigator()->routes(), QStringList{u"/layout"_s});
            QCOMPARE(nestedRoutes(), QStringList{route});
            QCOMPARE(Container::find<NavigationController>()->currentRoute(), route);
            QVERIFY(item->isSelected());
        }
    }

    void menuChoiceClosesTheDrawerOnlyOnNarrowWindows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("large") << 1920 << true;
        QTest::newRow("medium") << 1000 << false;
        QTest::newRow("small") << 700 << false;
    }
    void menuChoiceClosesTheDrawerOnlyOnNarrowWindows()
    {
        QFETCH(int, width);
        QFETCH(bool, stillOpen);
        showAt(width);
        m_session->scaffoldKey.openDrawer();
        LayoutDrawer *drawer = layout()->drawer();
        QVERIFY(drawer->isOpen());
        QVERIFY(drawer->isVisible());
        click(drawer->menu()->item(u"Receipts"_s)->header());
        QCOMPARE(nestedRoutes(), QStringList{u"/receipts"_s});
        QCOMPARE(drawer->isOpen(), stillOpen);
    }

    void pageEntryLeavesTheDrawerOpen()
    {
        showAt(700);
        m_session->scaffoldKey.openDrawer();
        click(layout()->drawer()->menu()->item(u"Task"_s)->header());
        QCOMPARE(m_window->navigator()->currentRoute(), u"/task"_s);
        QVERIFY(layout()->drawer()->isOpen());
    }

    void menuButtonsOpenTheDrawer_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("medium bar") << 1000;
        QTest::newRow("small bar") << 700;
    }
    void menuButtonsOpenTheDrawer()
    {
        QFETCH(int, width);
        showAt(width);
        QWidget *bar = static_cast<SmallScreen *>(layout()->arrangement())->topBar();
        QAbstractButton *menu = nullptr;
        if (auto *large = qobject_cast<AppBarLargeScreen *>(bar))
            menu = large->menuButton();
        else
            menu = static_cast<AppBarSmallScreen *>(bar)->menuButton();
        click(menu);
        QVERIFY(layout()->drawer()->isOpen());
        // A press on the barrier beside the panel closes it again.
        QTest::mouseClick(layout()->drawer(), Qt::LeftButton, {},
                          QPoint(layout()->drawer()->width() - 5, 300));
        QVERIFY(!layout()->drawer()->isOpen());
    }

    void openingAGroupClosesTheOthers()
    {
        SideMenu *menu = visibleMenu();
        click(menu->item(u"Inventory"_s)->header());
        QVERIFY(SideMenuState::instance()->inventoryMenuController());
        QVERIFY(menu->item(u"Inventory"_s)->subItems().first()->isVisible());
        click(menu->item(u"Sales"_s)->header());
        QVERIFY(SideMenuState::instance()->salesMenuController());
        QVERIFY(!SideMenuState::instance()->inventoryMenuController());
        // A group's header only opens it; the content area stays.
        QCOMPARE(nestedRoutes(), QStringList({u"/"_s, u"/dashboard"_s}));
        click(menu->item(u"Dashboard"_s)->header());
        QVERIFY(!SideMenuState::instance()->salesMenuController());
        QVERIFY(!SideMenuState::instance()->inventoryMenuController());
    }

    // A group opens and closes from its name as from its arrow: the whole header is the button.
    void aGroupOpensAndClosesFromItsNameOrItsArrow_data()
    {
        QTest::addColumn<bool>("onTheName");
        QTest::newRow("the name") << true;
        QTest::newRow("the arrow") << false;
    }
    void aGroupOpensAndClosesFromItsNameOrItsArrow()
    {
        QFETCH(bool, onTheName);
        SideMenu *menu = visibleMenu();
        SideMenuItem *sales = menu->item(u"Sales"_s);
        QVERIFY(sales);
        QWidget *header = sales->header();
        // The name starts after the icon's disc (8 + 8 + 33 + 12); the arrow ends 16 from the
        // right edge.
        const QPoint at = onTheName ? QPoint(75, header->height() / 2)
                                    : QPoint(header->width() - 25, header->height() / 2);
        QVERIFY(!SideMenuState::instance()->salesMenuController());
        QTest::mouseClick(header, Qt::LeftButton, {}, at);
        QVERIFY(SideMenuState::instance()->salesMenuController());
        QTRY_VERIFY(sales->subItems().first()->isVisible());
        QTest::mouseClick(header, Qt::LeftButton, {}, at);
        QVERIFY(!SideMenuState::instance()->salesMenuController());
        QTRY_VERIFY(!sales->subItems().first()->isVisible());
    }

    void subEntriesOfTheCurrentGroupAreHighlighted()
    {
        SideMenu *menu = visibleMenu();
        SideMenuState::instance()->salesMenuController = true;
        Container::find<NavigationController>()->navigateTo(u"/sales"_s);
        SideMenuItem *sales = menu->item(u"Sales"_s);
        QVERIFY(sales->isSelected());
        QCOMPARE(sales->subItems().size(), 6);
        for (SideMenuSubItem *sub : sales->subItems())
            QCOMPARE(sub->textColour(), ThemeHelper::getSelectedTitleColor());
        QCOMPARE(menu->item(u"Purchases"_s)->isSelected(), false);
    }

    void allProductsHighlightsInventory()
    {
        SideMenu *menu = visibleMenu();
        SideMenuState::instance()->inventoryMenuController = true;
        SideMenuItem *inventory = menu->item(u"Inventory"_s);
        click(inventory->subItems().first());
        QCOMPARE(nestedRoutes(), QStringList{u"/inventry"_s});
        QVERIFY(inventory->isSelected());
        // "Print Label" is a page of its own above the layout.
        click(inventory->subItems().at(2));
        QCOMPARE(m_window->navigator()->currentRoute(), u"/print-labels"_s);
    }

    void bottomBarOpensItsDestinations_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("route");
        QTest::newRow("Home") << 0 << u"/dashboard"_s;
        QTest::newRow("Invoice") << 1 << u"/sales"_s;
        QTest::newRow("Stock") << 2 << u"/inventry"_s;
        QTest::newRow("More") << 3 << u"/more"_s;
    }
    void bottomBarOpensItsDestinations()
    {
        QFETCH(int, index);
        QFETCH(QString, route);
        showAt(700);
        BottomBar *bar = static_cast<SmallScreen *>(layout()->arrangement())->bottomBar();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->destinationRect(index).center());
        QCOMPARE(bar->selectedIndex(), index);
        QCOMPARE(nestedRoutes(), QStringList{route});
        // Opening a screen another way leaves the bar's selection as it was.
        Container::find<NavigationController>()->navigateTo(u"/payments"_s);
        QCOMPARE(bar->selectedIndex(), index);
    }

    void indexOutsideTheBarOnlySelects()
    {
        auto *controller = Container::find<LayoutController>();
        QVERIFY(controller);
        controller->indexHandler(7);
        QCOMPARE(controller->selectedIndex(), 7);
        QCOMPARE(nestedRoutes(), QStringList({u"/"_s, u"/dashboard"_s}));
    }

    void qrButtonNeedsItsPermission_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << false << QStringList{u"View All Products"_s} << false;
        QTest::newRow("manage") << false << QStringList{u"Manage HRM Module"_s} << true;
        QTest::newRow("generate") << false << QStringList{u"Generate HRM QR"_s} << true;
        QTest::newRow("admin") << true << QStringList{} << true;
    }
    void qrButtonNeedsItsPermission()
    {
        QFETCH(bool, admin);
        QFETCH(QStringList, permissions);
        QFETCH(bool, shown);
        m_session->user.update([&](UserModel &user) {
            user.id = u"u1"_s;
            user.admin = admin;
            UserRoleModel role;
            role.permissions = permissions;
            user.role = role;
        });
        auto large = std::make_unique<AppBarLargeScreen>(false, &m_session->scaffoldKey);
        QCOMPARE(large->button(u"Get QR"_s) != nullptr, shown);
        auto small = std::make_unique<AppBarSmallScreen>(&m_session->scaffoldKey);
        QCOMPARE(small->button(u"qr"_s) != nullptr, shown);
        if (shown) {
            // The human-resources screens are not built: the button says so.
            click(large->button(u"Get QR"_s));
            QCOMPARE(m_toasts.size(), 1);
            QCOMPARE(m_toasts.first(),
                     qMakePair(AlertType::info, u"The attendance QR is not available yet"_s));
            // Once they provide the QR, the button opens it.
            struct Qr : AttendanceQr
            {
                int shown = 0;
                void getQrCodeHandler() override { ++shown; }
            } qr;
            provided::provide<AttendanceQr>([&qr]() -> AttendanceQr * { return &qr; });
            click(large->button(u"Get QR"_s));
            provided::provide<AttendanceQr>({});
            QCOMPARE(qr.shown, 1);
            QCOMPARE(m_toasts.size(), 1);
        }
    }

    void quickButtonsPushTheirPages_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("route");
        QTest::newRow("Tables") << u"Tables"_s << u"/tables"_s;
        QTest::newRow("Repair") << u"Repair"_s << u"/repairs"_s;
        QTest::newRow("Projects") << u"Projects"_s << u"/project-landing"_s;
        QTest::newRow("Sale") << u"Sale"_s << u"/pos"_s;
        QTest::newRow("POS") << u"POS"_s << u"/pos-v2"_s;
    }
    void quickButtonsPushTheirPages()
    {
        QFETCH(QString, label);
        QFETCH(QString, route);
        auto *bar = qobject_cast<AppBarLargeScreen *>(
            static_cast<LargeScreen *>(layout()->arrangement())->topBar());
        click(bar->button(label));
        QCOMPARE(m_window->navigator()->currentRoute(), route);
    }

    void posButtonsStartFreshOrReuse_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fresh");
        QTest::newRow("large bar POS") << 1920 << true;
        QTest::newRow("small bar cart") << 700 << false;
    }
    void posButtonsStartFreshOrReuse()
    {
        QFETCH(int, width);
        QFETCH(bool, fresh);
        showAt(width);
        // The point of sale's screen and its controller, as its module provides them.
        constexpr ControllerKind visit = ControllerKind::of<PosVisitController>();
        AppPages::provideScreen(routes::posV2, [] { return new QWidget; }, {visit});
        QPointer<QObject> earlier = visit.put({});
        QWidget *bar = width >= 1366
                           ? static_cast<LargeScreen *>(layout()->arrangement())->topBar()
                           : static_cast<SmallScreen *>(layout()->arrangement())->topBar();
        if (auto *large = qobject_cast<AppBarLargeScreen *>(bar))
            click(large->button(u"POS"_s));
        else
            click(static_cast<AppBarSmallScreen *>(bar)->button(u"cart"_s));
        QCOMPARE(m_window->navigator()->currentRoute(), u"/pos-v2"_s);
        QCOMPARE(earlier.isNull(), fresh);
        QVERIFY(visit.isRegistered());
    }

    void settingsButtonOpensSettingsInTheContentArea()
    {
        auto *bar = qobject_cast<AppBarLargeScreen *>(
            static_cast<LargeScreen *>(layout()->arrangement())->topBar());
        click(bar->settingsButton());
        QCOMPARE(nestedRoutes(), QStringList{u"/settings"_s});
        QVERIFY(visibleMenu()->item(u"Settings"_s)->isSelected());
    }

    // The top bar's search box and Alt+Space open the global search as a page.
    void searchBoxOpensTheSearch()
    {
        auto *bar = qobject_cast<AppBarLargeScreen *>(
            static_cast<LargeScreen *>(layout()->arrangement())->topBar());
        click(bar->searchBox());
        QTRY_COMPARE(m_window->navigator()->currentRoute(), u"/search"_s);
        m_window->navigator()->pop();
        QTRY_COMPARE(m_window->navigator()->currentRoute(), u"/layout"_s);
        m_window->activateWindow();
        layout()->setFocus();
        QTest::keyClick(layout(), Qt::Key_Space, Qt::AltModifier);
        QTRY_COMPARE(m_window->navigator()->currentRoute(), u"/search"_s);
        QVERIFY(m_window->findChildren<CustomDialogue *>().isEmpty());
    }

    void shortcutsOpenWindowSizedDialogs_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("route");
        QTest::newRow("Alt+I") << QKeyCombination(Qt::AltModifier, Qt::Key_I) << u"/inventry"_s;
    }
    void shortcutsOpenWindowSizedDialogs()
    {
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, route);
        m_window->activateWindow();
        layout()->setFocus();
        QTest::keyClick(layout(), keys.key(), keys.keyboardModifiers());
        auto dialogs = m_window->findChildren<CustomDialogue *>();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first()->view()->size(), m_window->size());
        auto *page = qobject_cast<PlaceholderPage *>(dialogs.first()->view());
        QVERIFY(page);
        QCOMPARE(page->route(), route);
        // Ctrl+Alt+I is not Alt+I.
        dialogs.first()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::keyClick(layout(), keys.key(), keys.keyboardModifiers() | Qt::ControlModifier);
        QVERIFY(m_window->findChildren<CustomDialogue *>().isEmpty());
    }

    void escapeGoesBackOnlyWhenItCan()
    {
        layout()->goBack();
        QCOMPARE(m_window->navigator()->routes(), QStringList{u"/layout"_s});
        m_session->scaffoldKey.openDrawer();
        layout()->goBack();
        QVERIFY(!layout()->drawer()->isOpen());
        QCOMPARE(m_window->navigator()->routes(), QStringList{u"/layout"_s});
    }

    // A page pushed over the layout (here the top bar's "Tables", a screen not built yet) goes
    // back with Esc, Alt+Left or the mouse's back button, wherever the keyboard is.
    void pushedPageGoesBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("mouse back button") << 0 << 0;
    }
    void pushedPageGoesBack()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *bar = qobject_cast<AppBarLargeScreen *>(
            static_cast<LargeScreen *>(layout()->arrangement())->topBar());
        click(bar->button(u"Tables"_s));
        QCOMPARE(m_window->navigator()->routes(), (QStringList{u"/layout"_s, u"/tables"_s}));
        QWidget *page = m_window->navigator()->currentWidget();
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
        if (key)
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            QTest::mouseClick(page, Qt::BackButton, {}, page->rect().center());
        QCOMPARE(m_window->navigator()->routes(), QStringList{u"/layout"_s});
    }

    // A screen not built yet says so in words and has a back control.
    void unbuiltScreenSaysSoAndGoesBack()
    {
        auto *bar = qobject_cast<AppBarLargeScreen *>(
            static_cast<LargeScreen *>(layout()->arrangement())->topBar());
        click(bar->button(u"Repair"_s));
        auto *page = qobject_cast<PlaceholderPage *>(m_window->navigator()->currentWidget());
        QVERIFY(page);
        QVERIFY(page->shownText().contains(u"not built yet"_s));
        QVERIFY(page->backButton()->isVisible());
        click(page->backButton());
        QCOMPARE(m_window->navigator()->routes(), QStringList{u"/layout"_s});
    }

    // The menu's header: the user's name when there is one, and the number with its dial code.
    void accountMenuHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("phone");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("named, national number")
            << u"Anil Kumar"_s << qint64(9876543210)
            << QStringList{u"Anil Kumar"_s, u"+91 9876543210"_s};
        QTest::newRow("signed up, no name yet, number with its code")
            << QString() << qint64(919000000042) << QStringList{u"+91 9000000042"_s};
    }
    void accountMenuHeader()
    {
        QFETCH(QString, name);
        QFETCH(qint64, phone);
        QFETCH(QStringList, lines);
        UserModel user;
        if (!name.isEmpty())
            user.name = name;
        user.phone = phone;
        m_session->user = user;
        AccountButton button(false, {}, 40, m_window);
        std::unique_ptr<QMenu> menu(button.buildMenu(m_window));
        auto *header = qobject_cast<QWidgetAction *>(menu->actions().first());
        QVERIFY(header);
        QStringList shown;
        for (QLabel *label : header->defaultWidget()->findChildren<QLabel *>()) {
            if (!label->isHidden())
                shown.append(label->text());
        }
        QCOMPARE(shown, lines);
    }

    // The footer names the support number only when one is configured.
    void supportLineOnlyWithANumber_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("configured") << u"+91 8000000000"_s << u"Support: +91 8000000000"_s;
        QTest::newRow("none") << QString() << SideMenu::versionLine();
    }
    void supportLineOnlyWithANumber()
    {
        QFETCH(QString, phone);
        QFETCH(QString, lastLine);
        AppConfig config = AppConfig::current();
        config.supportPhone = phone;
        AppConfig::setCurrent(config);
        SideMenu menu;
        QCOMPARE(menu.footerTexts().last(), lastLine);
    }

    // The account menu's way out asks first; nothing ends before the answer.
    void logoutEntryAsksTheQuestion()
    {
        AccountButton button(false, {}, 40, m_window);
        std::unique_ptr<QMenu> menu(button.buildMenu(m_window));
        QAction *logout = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == u"Logout"_s)
                logout = action;
        }
        QVERIFY(logout);
        QVERIFY(logout->isEnabled());
        logout->trigger();
        QTRY_VERIFY(m_window->findChild<AccountLogoutView *>());
        QCOMPARE(m_window->navigator()->routes(), QStringList{u"/layout"_s});
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("drawer");
        QTest::newRow("layout_1920_light") << 1920 << 1080 << false << false;
        QTest::newRow("layout_1920_dark") << 1920 << 1080 << true << false;
        QTest::newRow("layout_1000_light") << 1000 << 760 << false << false;
        QTest::newRow("layout_700_light") << 700 << 1000 << false << false;
        QTest::newRow("layout_700_drawer") << 700 << 1000 << false << true;
        QTest::newRow("layout_700_dark") << 700 << 1000 << true << false;
    }
    void screenshots()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, dark);
        QFETCH(bool, drawer);
        look_test::useTheme(1, dark);
        m_session->business.update([](BusinessModel &b) {
            b.name = u"Green Leaf Traders"_s;
            LocationModel main;
            main.id = u"l1"_s;
            main.name = u"Main Store"_s;
            b.locations = QList<LocationModel>{main};
        });
        m_session->selectedLocation = m_session->business().locations->first();
        m_session->user.update([](UserModel &u) {
            u.name = u"Asha Menon"_s;
            u.admin = true;
        });
        SideMenuState::instance()->salesMenuController = true;
        // A fresh page takes the new theme from the start.
        m_window->navigator()->replaceAllUntil(u"/layout"_s);
        showAt(width, height);
        Container::find<NavigationController>()->navigateTo(u"/sales"_s);
        if (drawer)
            m_session->scaffoldKey.openDrawer();
        QTRY_VERIFY(!layout()->content()->navigator()->fade());
        {
            const QString missing = look_test::missingFrom(m_window, {u"/sales"_s, u"Account"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(m_window, QString::fromLatin1(QTest::currentDataTag()));
    }
};

ORVANE_TEST_MAIN(TstLayoutView)
#include "tst_layout_view.moc"
