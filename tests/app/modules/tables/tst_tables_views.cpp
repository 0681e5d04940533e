// The tables board as a user drives it: the group tabs, the chairs lit by the orders, the strip
// that opens a new order or the order summary, the order cards, and the three window sizes.
#include "../../widgets/look_test_support.h"
#include "app/core/provided.h"
#include "app/helpers/kot_printing.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/modules/tables/tables_screens.h"
#include "app/modules/tables/views/order_summary_dialog.h"
#include "app/modules/tables/views/tables_view.h"
#include "app/modules/tables/widgets/table_tile.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "support/found.h"
#include "support/test_main.h"
#include "tables_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace tables_test;

namespace {

// Group g1: T1 (4 chairs, 3 orders), T2 (2 chairs, 3 orders), T3 (6 chairs, free), T5 (5 chairs);
// group g2: T4 (3 chairs, one order shared with T1).
const QStringList boardTables{u"T1:g1:4"_s, u"T2:g1:2"_s, u"T3:g1:6"_s,
                              u"T4:g2:3"_s, u"T5:g1:5"_s, u"T9::4"_s};

QStringList boardOrders()
{
    return {orderJson(u"o1"_s, u"T1:g1,T4:g2,T2:g1"_s,
                      uR"("date":"2024-06-01T19:05:00.000","finalTotal":1250.5,)"
                      R"("customer":{"_id":"c1","name":"Asha"},"staff":{"_id":"u7","name":"Ravi"},)"
                      R"("addedBy":{"_id":"u8"})"_s),
            orderJson(u"o2"_s, u"T1:g1,T2:g1"_s, uR"("kotNos":["K1","K2"])"_s),
            orderJson(u"o3"_s, u"T1:g1,T2:g1"_s)};
}

QStringList cardTexts(const QWidget *root)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>())
        texts.append(text->text());
    return texts;
}

} // namespace

class TstTablesViews : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;
    QList<OrderModel> m_printed;

    TablesView *openBoard()
    {
        PageStack::push(routes::tables);
        auto *gate = m_navigator->findChildren<PermissionCheckerView *>().value(0);
        auto *view = gate ? gate->findChild<TablesView *>() : nullptr;
        if (view && !QTest::qWaitFor([view] {
                return view->board() && !view->board()->tiles().isEmpty() &&
                       view->board()->tile(u"T1"_s)->litChairs() > 0;
            }))
            return nullptr;
        return view;
    }

    void clickStrip(TableTile *tile)
    {
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->stripRect().center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The orders feature's list, as the stand-ins' module provides it in the program.
        provided::provide<OrderListSource>([]() -> OrderListSource * {
            if (auto *orders = Container::find<OrdersController>())
                return orders;
            return Container::put(new OrdersController(false, nullptr));
        });
        registerTablesScreens();
        KotPrinting::printKotFromOrder = [this](const OrderModel &o) { m_printed.append(o); };
    }
    void cleanupTestCase() { KotPrinting::printKotFromOrder = nullptr; }
    void init()
    {
        QVERIFY(m_session.start());
        m_printed.clear();
        m_session.server().onJson(u"GET"_s, u"table"_s, 200, tablesJson(boardTables));
        m_session.server().onJson(u"GET"_s, u"order"_s, 200, ordersPage(boardOrders(), 0, 1));
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        m_navigator.reset();
        Container::reset();
        m_session.stop();
    }

    // The first group is shown; a tab brings the other. Chairs light up to the number of
    // orders; a table of 5 chairs is not drawn and takes no tap.
    void boardShowsTheGroupsAndLitChairs()
    {
        TablesView *view = openBoard();
        QVERIFY(view);
        QCOMPARE(view->actionTitles(),
                 (QStringList{u"POS"_s, u"ALL ORDERS"_s, u"SETTINGS"_s, u"Refresh"_s}));
        TablesBoardView *board = view->board();
        QVERIFY(!board->isSmall() && !board->isMedium());
        QCOMPARE(board->groupControl()->label(0), u"G1"_s);
        QCOMPARE(board->groupControl()->label(1), u"G2"_s);
        QStringList names;
        for (TableTile *tile : board->tiles())
            names.append(tile->table().name.value_or(QString()));
        QCOMPARE(names, (QStringList{u"T1"_s, u"T2"_s, u"T3"_s, u"T5"_s}));

        TableTile *four = board->tile(u"T1"_s);
        QCOMPARE(four->litChairs(), 3);
        QVERIFY(four->isChairLit(3) && !four->isChairLit(4));
        // Chair 3 faces the bar under the table, chair 4 the one above it.
        QVERIFY(four->chairBarRect(3).top() > four->tableTopRect().center().y());
        QVERIFY(four->chairBarRect(4).bottom() < four->tableTopRect().center().y());
        QCOMPARE(board->tile(u"T2"_s)->litChairs(), 2);
        QCOMPARE(board->tile(u"T3"_s)->litChairs(), 0);
        QCOMPARE(board->tile(u"T3"_s)->size(), QSize(320, 214));
        TableTile *five = board->tile(u"T5"_s);
        QCOMPARE(five->size(), QSize(0, 0));
        QVERIFY(five->tapRect().isNull());

        SegmentedControlWithActions *groups = board->groupControl();
        QTest::mouseClick(groups, Qt::LeftButton, {}, groups->segmentRect(1).center());
        QTRY_COMPARE(view->board()->tiles().size(), 1);
        QCOMPARE(view->board()->tile(u"T4"_s)->litChairs(), 1);
        QCOMPARE(view->controller<TablesController>()->selectedGroupIndex(), 1);
    }

    // The strip of a free table opens the POS screen 200 ms later with a new order for it.
    void freeTableOpensANewOrder()
    {
        TablesView *view = openBoard();
        QVERIFY(view);
        clickStrip(view->board()->tile(u"T3"_s));
        QTest::qWait(100);
        QCOMPARE(m_navigator->currentRoute(), u"/tables"_s);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
        const std::optional<route_args::PosV2> arguments = PageStack::arguments(routes::posV2);
        QVERIFY(arguments);
        QVERIFY(!arguments->isEditMode && !arguments->sale);
        QVERIFY(arguments->isOrderMode && !arguments->isEditOrder);
        const OrderModel order = arguments->order.value_or(OrderModel{});
        QCOMPARE(order.table->size(), 1);
        QCOMPARE(order.table->first().id, std::optional(u"T3"_s));
    }

    // A table with orders opens their cards, inset by the window's size.
    void occupiedTableOpensTheOrders_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("inset");
        QTest::newRow("large") << QSize(1366, 768) << 400;
        QTest::newRow("medium") << QSize(1000, 768) << 50;
        QTest::newRow("small") << QSize(700, 900) << 20;
    }
    void occupiedTableOpensTheOrders()
    {
        QFETCH(QSize, window);
        QFETCH(int, inset);
        m_navigator->resize(window);
        TablesView *view = openBoard();
        QVERIFY(view);
        clickStrip(view->board()->tile(u"T1"_s));
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        const QList<OrderSummaryCard *> cards = dialog->findChildren<OrderSummaryCard *>();
        QCOMPARE(cards.size(), 3);
        QTRY_COMPARE(dialog->box().width(), m_navigator->width() - 2 * inset);
        const QStringList first = cardTexts(cards.first());
        QVERIFY2(first.contains(u"Order No: o1"_s), qPrintable(first.join(u'|')));
        QVERIFY(first.contains(u"Time: 07:05 PM"_s));
        QVERIFY(first.contains(u"Kots:  0"_s));
        QVERIFY(first.contains(u"1250.50"_s));
        QVERIFY(first.contains(u"Customer:  Asha"_s));
        QVERIFY(first.contains(u"Staff: Ravi"_s));
        QVERIFY(cardTexts(cards.at(1)).contains(u"Kots:  2"_s));
        QVERIFY(cardTexts(cards.at(1)).contains(u"Staff: "_s));
    }

    // "Print" hands the order to the KOT printer; "View" closes the dialog and opens the order
    // for those who may, or says "No Permission".
    void orderCardPrintsAndOpens_data()
    {
        QTest::addColumn<QStringList>("rights"); // empty: an administrator
        QTest::addColumn<bool>("opens");
        QTest::newRow("administrator") << QStringList() << true;
        QTest::newRow("all orders") << QStringList{u"View Tables"_s, u"View All Orders"_s} << true;
        QTest::newRow("own orders, someone else's")
            << QStringList{u"View Tables"_s, u"View Own Orders"_s} << false;
        QTest::newRow("no order right") << QStringList{u"View Tables"_s} << false;
    }
    void orderCardPrintsAndOpens()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, opens);
        if (!rights.isEmpty())
            m_session.signInAs(rights);
        TablesView *view = openBoard();
        QVERIFY(view);
        clickStrip(view->board()->tile(u"T1"_s));
        QPointer<CustomDialogue> dialog;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        OrderSummaryCard *card = dialog->findChildren<OrderSummaryCard *>().first();
        QTest::mouseClick(card->printButton(), Qt::LeftButton);
        QCOMPARE(m_printed.size(), 1);
        QCOMPARE(m_printed.first().id, std::optional(u"o1"_s));
        QVERIFY(dialog);

        m_session.toasts().clear();
        QTest::mouseClick(card->viewButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        if (opens) {
            QTRY_COMPARE(m_navigator->currentRoute(), u"/pos-v2"_s);
            const std::optional<route_args::PosV2> arguments = PageStack::arguments(routes::posV2);
            QVERIFY(arguments);
            QVERIFY(!arguments->isEditMode && arguments->isOrderMode && arguments->isEditOrder);
            QCOMPARE(arguments->order.value_or(OrderModel{}).id, std::optional(u"o1"_s));
        } else {
            QTest::qWait(300);
            QCOMPARE(m_navigator->currentRoute(), u"/tables"_s);
            QCOMPARE(m_session.toasts().texts(), QStringList{u"No Permission"_s});
        }
    }

    void withoutTheRightTheBoardIsRefused()
    {
        m_session.signInAs({u"View Sales"_s});
        PageStack::push(routes::tables);
        auto *gate = m_navigator->findChild<PermissionCheckerView *>();
        QVERIFY(gate && gate->deniedPage());
        QVERIFY(!m_navigator->findChild<TablesView *>());
        QTest::qWait(50);
        QVERIFY(m_session.requestsTo(u"GET"_s, u"table"_s).isEmpty());
    }

    // Refresh reloads the orders, not the tables; the legend differs by size.
    void refreshReloadsTheOrdersOnly()
    {
        TablesView *view = openBoard();
        QVERIFY(view);
        QCOMPARE(view->board()->findChild<TableCategoryLabels *>()->titles(),
                 (QStringList{u"Running Table"_s, u"Blank Table"_s, u"Paid Table"_s,
                              u"Not Available Table"_s, u"Reserved Table"_s}));
        m_session.server().onJson(u"GET"_s, u"order"_s, 200, ordersPage({}, 0, 0));
        const qsizetype tableLoads = m_session.requestsTo(u"GET"_s, u"table"_s).size();
        view->controller<TablesController>()->refreshOrders();
        QTRY_COMPARE(view->board()->tile(u"T1"_s)->litChairs(), 0);
        QCOMPARE(m_session.requestsTo(u"GET"_s, u"table"_s).size(), tableLoads);
    }

    void screensLook_data() { look_test::addLookRows(); }
    void screensLook()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_navigator->resize(size);
        TablesView *view = openBoard();
        QVERIFY(view);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        QTest::qWait(400);
        look_test::saveScreenshot(m_navigator.get(), u"tables_board_"_s + suffix);
        clickStrip(view->board()->tile(u"T1"_s));
        QTRY_VERIFY(CustomDialogue::topmost());
        QTest::qWait(300);
        look_test::saveScreenshot(CustomDialogue::topmost(), u"tables_orders_"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstTablesViews)
#include "tst_tables_views.moc"
