// The tables board's state: tables by group, orders attached from every page of the open
// dine-in orders and again after each table load, and the live order events.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/tables/controllers/order_event_handler.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "support/test_main.h"
#include "tables_test_support.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace tables_test;
using OrderType = OrderChangeEvent::Type;

namespace {

// "T1:a,b|T2:" : the orders of each table of the board, group after group.
QString boardText(const TablesController &c)
{
    QStringList parts;
    for (const TableGroup &group : c.tablesByGroup()) {
        for (const TableModel &table : group.tables) {
            QStringList ids;
            for (const OrderModel &o : table.orders)
                ids.append(o.id.value_or(u"?"_s) +
                           (o.finalTotal == std::optional(2.0) ? u"'"_s : QString()));
            parts.append(table.id.value_or(u"?"_s) + u':' + ids.join(u','));
        }
    }
    return parts.join(u'|');
}

QString orderIds(const QList<OrderModel> &orders)
{
    QStringList out;
    for (const OrderModel &o : orders)
        out.append(o.id.value_or(u"?"_s));
    return out.join(u',');
}

} // namespace

class TstTablesController : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;

    // A board over the tables "T1:g1,T2:g1,T3:g2" with nothing attached.
    TablesController *loadedBoard()
    {
        m_session.server().onJson(u"GET"_s, u"table"_s, 200,
                                  tablesJson({u"T1:g1:4"_s, u"T2:g1:2"_s, u"T3:g2:6"_s}));
        auto *c = Container::put(new TablesController(false, nullptr));
        QCoro::waitFor(c->getTables());
        return c;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The orders board's list, as its module provides it in the program, without the board's
        // own first loads.
        provided::provide<OrderListSource>([]() -> OrderListSource * {
            if (auto *orders = Container::find<OrdersController>())
                return orders;
            return Container::put(new OrdersController(false, nullptr));
        });
    }
    void init() { QVERIFY(m_session.start()); }
    void cleanup()
    {
        Container::reset();
        m_session.stop();
    }

    // Groups in the order of their first table; a table without a group is on no tile.
    void tablesAreGroupedInServerOrder()
    {
        m_session.server().onJson(u"GET"_s, u"table"_s, 200,
                                  tablesJson({u"A:g2:4"_s, u"B:g1:4"_s, u"C:g1:2"_s, u"D::4"_s}));
        TablesController c(false, nullptr);
        QCoro::waitFor(c.getTables());
        QCOMPARE(c.tables().size(), 4);
        QCOMPARE(c.tablesByGroup().size(), 2);
        QCOMPARE(c.tablesByGroup().at(0).groupId, u"g2"_s);
        QCOMPARE(c.getTableGroups(), (QStringList{u"G2"_s, u"G1"_s}));
        QCOMPARE(c.selectedTables().size(), 1);
        QCOMPARE(c.selectedTables().first().name, std::optional(u"A"_s));
        c.selectedGroupIndex = 1;
        QCOMPARE(c.selectedTables().size(), 2);
        c.selectedGroupIndex = 2;
        QVERIFY(c.selectedTables().isEmpty());
        QVERIFY(!c.isLoading());
    }

    void failedTableLoadKeepsTheBoard()
    {
        TablesController *c = loadedBoard();
        m_session.server().onJson(u"GET"_s, u"table"_s, 500, R"({"response":"down"})");
        QCoro::waitFor(c->getTables());
        QCOMPARE(c->tables().size(), 3);
        QVERIFY(m_session.toasts().texts().contains(u"Table Get Failed"_s));
        QVERIFY(!c->isLoading());
    }

    void ordersAreAttachedToTheTablesTheyName_data()
    {
        QTest::addColumn<QStringList>("orders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one order on tables of two groups lights both")
            << QStringList{orderJson(u"o1"_s, u"T1:g1,T3:g2"_s)} << u"T1:o1|T2:|T3:o1"_s;
        QTest::newRow("two orders on one table, in list order")
            << QStringList{orderJson(u"o1"_s, u"T1:g1"_s), orderJson(u"o2"_s, u"T1:g1"_s)}
            << u"T1:o1,o2|T2:|T3:"_s;
        QTest::newRow("unknown group, unknown table and no tables are skipped")
            << QStringList{orderJson(u"o1"_s, u"T1:g9"_s), orderJson(u"o2"_s, u"T9:g1"_s),
                           uR"({"_id":"o3"})"_s}
            << u"T1:|T2:|T3:"_s;
    }
    void ordersAreAttachedToTheTablesTheyName()
    {
        QFETCH(QStringList, orders);
        QFETCH(QString, expected);
        TablesController *c = loadedBoard();
        m_session.server().onJson(u"GET"_s, u"order"_s, 200, ordersPage(orders, 0, 1));
        QCoro::waitFor(c->getOrders());
        QCOMPARE(boardText(*c), expected);
    }

    // Every page is read, the query encoded; orders that came before the tables, and those
    // known when the tables are loaded again, are attached once the tables are in.
    void everyPageOfOpenOrdersReachesTheTables()
    {
        m_session.server().onJson(u"GET"_s, u"table"_s, 200, tablesJson({u"T1:g1:4"_s}));
        m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                  ordersPage({orderJson(u"o1"_s, u"T1:g1"_s)}, 0, 2));
        connect(&m_session.server(), &FakeServer::requestReceived, this,
                [this](const FakeServer::Request &r) {
                    if (r.path.endsWith(u"/order") && r.query.queryItemValue(u"pageNo"_s) == u"1")
                        m_session.server().onJson(
                            u"GET"_s, u"order"_s, 200,
                            ordersPage({orderJson(u"o2"_s, u"T1:g1"_s)}, 1, 2));
                });
        TablesController c(false, nullptr);
        QCoro::waitFor(c.getOrders());
        QCOMPARE(orderIds(c.openOrders()), u"o1,o2"_s);
        const auto sent = m_session.requestsTo(u"GET"_s, u"order"_s);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.first().rawQuery,
                 u"type=Dine%20In&isPaid=false&isCompleted=false&pageNo=0&limit=25"_s);
        QCOMPARE(sent.last().query.queryItemValue(u"pageNo"_s), u"1"_s);

        QCoro::waitFor(c.getTables());
        QCOMPARE(boardText(c), u"T1:o1,o2"_s);
        QCoro::waitFor(c.getTables());
        QCOMPARE(boardText(c), u"T1:o1,o2"_s);
    }

    void failedOrderLoadKeepsTheAttachedOrders()
    {
        TablesController *c = loadedBoard();
        m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                  ordersPage({orderJson(u"o1"_s, u"T1:g1"_s)}, 0, 1));
        QCoro::waitFor(c->getOrders());
        m_session.server().onJson(u"GET"_s, u"order"_s, 500, R"({"response":"down"})");
        m_session.toasts().clear();
        QCoro::waitFor(c->getOrders());
        QCOMPARE(boardText(*c), u"T1:o1|T2:|T3:"_s);
        // Told once: the server's words, then what failed.
        QCOMPARE(m_session.toasts().texts(), (QStringList{u"down"_s, u"Order Fetch Failed"_s}));
    }

    // The live events: the received copy (') replaces the attached one in place of a second
    // copy; "invoice" keeps it; "complete" takes it off every table it names.
    void liveEventsMoveTheOrder_data()
    {
        QTest::addColumn<OrderType>("type");
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("toast");
        // The board after a table reload: the order list as the events left it, attached anew.
        QTest::addColumn<QString>("reloaded");
        QTest::newRow("update replaces in place")
            << OrderType::update << u"T1:g1,T3:g2"_s << u"T1:o2,o1'|T2:|T3:o1'"_s << u"o1,o2"_s
            << u"Order Updated"_s << u"T1:o1',o2|T2:|T3:o1'"_s;
        QTest::newRow("new") << OrderType::newOrder << u"T2:g1"_s << u"T1:o1,o2|T2:o1'|T3:o1"_s
                             << u"o1,o2"_s << u"New Order"_s << u"T1:o2|T2:o1'|T3:"_s;
        QTest::newRow("invoice keeps it")
            << OrderType::invoice << u"T1:g1,T3:g2"_s << u"T1:o2,o1'|T2:|T3:o1'"_s << u"o1,o2"_s
            << u"Order Invoiced"_s << u"T1:o1',o2|T2:|T3:o1'"_s;
        QTest::newRow("complete removes it from every table it names")
            << OrderType::complete << u"T1:g1,T3:g2"_s << u"T1:o2|T2:|T3:"_s << u"o2"_s
            << u"Order Completed"_s << u"T1:o2|T2:|T3:"_s;
        QTest::newRow("a table not on the board changes nothing")
            << OrderType::update << u"T9:g1"_s << u"T1:o1,o2|T2:|T3:o1"_s << u"o1,o2"_s
            << u"Order Updated"_s << u"T1:o2|T2:|T3:"_s;
    }
    void liveEventsMoveTheOrder()
    {
        QFETCH(OrderType, type);
        QFETCH(QString, tables);
        QFETCH(QString, expected);
        QFETCH(QString, list);
        QFETCH(QString, toast);
        QFETCH(QString, reloaded);
        TablesController *c = loadedBoard();
        m_session.server().onJson(
            u"GET"_s, u"order"_s, 200,
            ordersPage({orderJson(u"o1"_s, u"T1:g1,T3:g2"_s), orderJson(u"o2"_s, u"T1:g1"_s)}, 0,
                       1));
        QCoro::waitFor(c->getOrders());
        m_session.toasts().clear();

        OrderEventHandler::onOrderEvent(type, order(u"o1"_s, tables, uR"("finalTotal":2)"_s));

        QCOMPARE(boardText(*c), expected);
        QStringList listed = orderIds(c->openOrders()).split(u',');
        listed.sort();
        QCOMPARE(listed.join(u','), list);
        // The orders board's page, empty before, holds what the event left of it.
        QCOMPARE(orderIds(Container::find<OrdersController>()->orders()),
                 type == OrderType::complete ? QString() : u"o1"_s);
        QCOMPARE(m_session.toasts().texts(), QStringList{toast});
        QVERIFY(m_session.toasts().withSound(0));
        QCoro::waitFor(c->getTables());
        QCOMPARE(boardText(*c), reloaded);
    }

    // An event heard while the order pages are walked is newer than the page that holds its
    // order: the walk's end keeps it instead of writing the older copy over it.
    void eventsDuringTheWalkOutliveIt_data()
    {
        QTest::addColumn<OrderType>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("list");
        QTest::newRow("update of a page already read")
            << OrderType::update << u"o1"_s << u"T1:o1',o2|T2:|T3:"_s << u"o1,o2"_s;
        QTest::newRow("completed before its page came")
            << OrderType::complete << u"o2"_s << u"T1:o1|T2:|T3:"_s << u"o1"_s;
        QTest::newRow("new") << OrderType::newOrder << u"o9"_s << u"T1:o9',o1,o2|T2:|T3:"_s
                             << u"o9,o1,o2"_s;
    }
    void eventsDuringTheWalkOutliveIt()
    {
        QFETCH(OrderType, type);
        QFETCH(QString, id);
        TablesController *c = loadedBoard();
        m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                  ordersPage({orderJson(u"o1"_s, u"T1:g1"_s)}, 0, 2));
        connect(&m_session.server(), &FakeServer::requestReceived, this,
                [this, type, id](const FakeServer::Request &r) {
                    if (!r.path.endsWith(u"/order") || r.query.queryItemValue(u"pageNo"_s) != u"1")
                        return;
                    OrderEventHandler::onOrderEvent(type,
                                                    order(id, u"T1:g1"_s, uR"("finalTotal":2)"_s));
                    m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                              ordersPage({orderJson(u"o2"_s, u"T1:g1"_s)}, 1, 2));
                });
        QCoro::waitFor(c->getOrders());
        QTEST(boardText(*c), "board");
        QTEST(orderIds(c->openOrders()), "list");
        // The events are spent: the next walk takes the server's word.
        disconnect(&m_session.server(), &FakeServer::requestReceived, this, nullptr);
        m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                  ordersPage({orderJson(u"o1"_s, u"T1:g1"_s)}, 0, 1));
        QCoro::waitFor(c->getOrders());
        QCOMPARE(boardText(*c), u"T1:o1|T2:|T3:"_s);
    }

    // An event before any board exists makes the order list, and no board.
    void eventWithoutBoardMakesOnlyTheOrderList()
    {
        Container::lazyPut<TablesController>([] { return new TablesController(false, nullptr); });
        OrderEventHandler::onOrderEvent(OrderType::newOrder, order(u"n"_s, u"T1:g1"_s));
        QVERIFY(!Container::isPrepared<TablesController>());
        QCOMPARE(orderIds(Container::find<OrdersController>()->orders()), u"n"_s);
    }

    // The POS screen's arguments for a free table, a plain order and an invoiced one.
    void posArguments()
    {
        TableModel table;
        table.id = u"T1"_s;
        table.orders = {order(u"o1"_s, u"T1:g1"_s)};
        const route_args::PosV2 fresh = TablesController::newOrderArguments(table);
        QVERIFY(!fresh.isEditMode && !fresh.sale && fresh.isOrderMode && !fresh.isEditOrder);
        QVERIFY(fresh.order);
        const OrderModel &made = *fresh.order;
        QCOMPARE(made.table->size(), 1);
        QCOMPARE(made.table->first().id, std::optional(u"T1"_s));
        QVERIFY(made.table->first().orders.isEmpty());
        QVERIFY(!made.id);
        QVERIFY(!TablesController::newOrderArguments(std::nullopt).order);

        const OrderModel plain = order(u"o1"_s, u"T1:g1"_s);
        const route_args::PosV2 opened = TablesController::existingOrderArguments(plain);
        QVERIFY(!opened.isEditMode && !opened.sale && opened.isOrderMode && opened.isEditOrder);
        QCOMPARE(opened.order, std::optional(plain));
        OrderModel invoiced = order(u"o2"_s, u"T1:g1"_s);
        SaleModel sale;
        sale.id = u"s1"_s;
        invoiced.invoiceId = codec::Link<SaleModel>(sale);
        const route_args::PosV2 withSale = TablesController::existingOrderArguments(invoiced);
        QVERIFY(withSale.isEditMode);
        QCOMPARE(withSale.sale.value_or(SaleModel{}).id, std::optional(u"s1"_s));
    }
};

ORVANE_TEST_MAIN(TstTablesController)
#include "tst_tables_controller.moc"
