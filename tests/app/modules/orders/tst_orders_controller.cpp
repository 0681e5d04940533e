// The orders board's state: what each tab and the tickets ask of the server, which reply is kept,
// what the status changes send, the live order events, and the tables that stay lit whatever
// page the board shows.
#include "../tables/tables_test_support.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/tables/controllers/order_event_handler.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "orders_test_support.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace orders_test;
using OrderType = OrderChangeEvent::Type;

class TstOrdersController : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;

    QString lastQuery(const QString &path) const
    {
        const auto sent = m_session.requestsTo(u"GET"_s, path);
        return sent.isEmpty() ? u"<none>"_s : sent.last().rawQuery;
    }
    qsizetype requests(const QString &path) const
    {
        return m_session.requestsTo(u"GET"_s, path).size();
    }
    // A board whose first loads have settled: "o1,o2" on the Dine-in tab, ticket "k1".
    OrdersController *loadedBoard()
    {
        m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                  page({orderJson(u"o1"_s), orderJson(u"o2"_s)}));
        m_session.server().onJson(u"GET"_s, u"order/kot"_s, 200, page({kotJson(u"k1"_s)}));
        auto *c = Container::put(new OrdersController);
        if (!QTest::qWaitFor([c] { return c->orders.hasLoaded() && c->kots.hasLoaded(); }))
            return nullptr;
        m_session.toasts().clear();
        return c;
    }
    void settle(OrdersController *c)
    {
        QVERIFY(QTest::qWaitFor(
            [c] { return !c->orders.isLoading() && !c->kots.isLoading() && !c->isLoading(); }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        provided::provide<OrderListSource>([]() -> OrderListSource * {
            if (auto *board = Container::find<OrdersController>())
                return board;
            return Container::put(new OrdersController(false, nullptr));
        });
    }
    void init() { QVERIFY(m_session.start()); }
    void cleanup()
    {
        Container::reset();
        m_session.stop();
    }

    // Made, the board asks for the Dine-in tab and the ongoing tickets, each with its page.
    void firstLoads()
    {
        OrdersController *c = loadedBoard();
        QVERIFY(c);
        QCOMPARE(lastQuery(u"order"_s),
                 u"type=Dine%20In&isPaid=false&isCompleted=false&pageNo=0&limit=25"_s);
        QCOMPARE(lastQuery(u"order/kot"_s), u"type=onGoing&pageNo=0&limit=25"_s);
        QCOMPARE(idsOf(c->orders()), u"o1,o2"_s);
        QCOMPARE(idsOf(c->kots()), u"k1"_s);
    }

    // Each tab's keys come before the page's; a tab change keeps the page and its size, and a
    // position that is no tab is kept without a request.
    void tabsAskTheirOrders_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("query");
        QTest::newRow("delivery")
            << 1 << u"type=Delivery&isPaid=false&isCompleted=false&pageNo=2&limit=50"_s;
        QTest::newRow("take away")
            << 2 << u"type=Take%20Away&isPaid=false&isCompleted=false&pageNo=2&limit=50"_s;
        QTest::newRow("all") << 3 << u"type=All&isPaid=false&isCompleted=false&pageNo=2&limit=50"_s;
        QTest::newRow("past") << 4 << u"isCanceled=true&isCompleted=true&pageNo=2&limit=50"_s;
        QTest::newRow("no tab") << 7 << QString();
    }
    void tabsAskTheirOrders()
    {
        QFETCH(int, tab);
        QFETCH(QString, query);
        OrdersController *c = loadedBoard();
        QVERIFY(c);
        m_session.server().onJson(u"GET"_s, u"order"_s, 200, page({orderJson(u"p"_s)}, 2, 120, 50));
        c->getDataPagination(2, 50);
        settle(c);
        const qsizetype before = requests(u"order"_s);
        c->filterHandle(tab);
        settle(c);
        QCOMPARE(c->selectedOrderTab(), tab);
        if (query.isEmpty()) {
            QCOMPARE(requests(u"order"_s), before);
            return;
        }
        QCOMPARE(lastQuery(u"order"_s), query);
        QCOMPARE(c->orders.pageNo(), 2);
        QCOMPARE(c->orders.limit(), 50);
    }

    // A reply without paging keys leaves page 0, page size 25 and no counts.
    void replyWithoutPagingKeys()
    {
        m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                  "{\"data\":{\"docs\":[" + orderJson(u"o1"_s).toUtf8() + "]}}");
        m_session.server().onJson(u"GET"_s, u"order/kot"_s, 200, "{\"data\":{}}");
        OrdersController c;
        QTRY_VERIFY(c.orders.hasLoaded() && c.kots.hasLoaded());
        QCOMPARE(c.orders.size(), 1);
        QCOMPARE(c.orders.pageNo(), 0);
        QCOMPARE(c.orders.limit(), 25);
        QCOMPARE(c.orders.totalDocs(), 0);
        QCOMPARE(c.orders.totalPages(), 0);
        QVERIFY(c.kots.isEmpty());
        QCOMPARE(c.kots.limit(), 25);
    }

    // Only the latest request's reply is shown: the Dine-in page that comes after the user
    // chose Delivery is dropped, and the busy flag waits for the latest.
    void aLateReplyIsDropped()
    {
        OrdersController *c = loadedBoard();
        QVERIFY(c);
        m_session.server().onJson(u"GET"_s, u"order"_s, 200, page({orderJson(u"late"_s)}), 400);
        connect(&m_session.server(), &FakeServer::requestReceived, this,
                [this](const FakeServer::Request &r) {
                    if (r.path.endsWith(u"/order"))
                        m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                                  page({orderJson(u"delivery"_s)}));
                });
        c->filterHandle(0);
        c->filterHandle(1);
        QTRY_COMPARE(idsOf(c->orders()), u"delivery"_s);
        QVERIFY(!c->orders.isLoading());
        QTest::qWait(600);
        QCOMPARE(idsOf(c->orders()), u"delivery"_s);
        disconnect(&m_session.server(), &FakeServer::requestReceived, this, nullptr);
    }

    // A failed order load says why and shows no orders (the counts stay); a failed ticket load
    // says so and keeps the tickets.
    void failedLoads()
    {
        OrdersController *c = loadedBoard();
        QVERIFY(c);
        m_session.server().onJson(u"GET"_s, u"order"_s, 500, R"({"response":"Server down"})");
        c->filterHandle(1);
        settle(c);
        QVERIFY(c->orders.isEmpty());
        QCOMPARE(c->orders.totalDocs(), 2);
        QCOMPARE(m_session.toasts().texts(),
                 (QStringList{u"Server down"_s, u"Order Fetch Failed"_s}));

        m_session.toasts().clear();
        m_session.server().onJson(u"GET"_s, u"order/kot"_s, 500, R"({"response":"Kitchen down"})");
        c->kotFilterHandle(OrdersController::past);
        settle(c);
        QCOMPARE(idsOf(c->kots()), u"k1"_s);
        QCOMPARE(m_session.toasts().texts(),
                 (QStringList{u"Kitchen down"_s, u"KOT Fetch Failed"_s}));
    }

    // The search rides one request as one value, whatever it holds; the next tab, page or
    // refresh shows the tab's tickets again. An empty search sends the key empty.
    void ticketSearch_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("query");
        QTest::newRow("past, & and #") << int(OrdersController::past) << u"K&1#2"_s
                                       << u"type=past&search=K%261%232&pageNo=0&limit=25"_s;
        QTest::newRow("ongoing") << int(OrdersController::ongoing) << u"KOT-0007"_s
                                 << u"type=onGoing&search=KOT-0007&pageNo=0&limit=25"_s;
        QTest::newRow("empty") << int(OrdersController::ongoing) << QString()
                               << u"type=onGoing&search=&pageNo=0&limit=25"_s;
    }
    void ticketSearch()
    {
        QFETCH(int, tab);
        QFETCH(QString, typed);
        QFETCH(QString, query);
        OrdersController *c = loadedBoard();
        QVERIFY(c);
        c->kotFilterHandle(tab);
        settle(c);
        c->kotSearchController = typed;
        c->searchKotHandler();
        settle(c);
        QCOMPARE(lastQuery(u"order/kot"_s), query);
        QCOMPARE(c->selectedKotTab(), tab);
        const QString plain = tab == OrdersController::past ? u"type=past"_s : u"type=onGoing"_s;

        c->refreshHandler();
        settle(c);
        QCOMPARE(lastQuery(u"order/kot"_s), plain + u"&pageNo=0&limit=25"_s);
        c->searchKotHandler();
        settle(c);
        c->getDataKotPagination(1, 25);
        settle(c);
        QCOMPARE(lastQuery(u"order/kot"_s), plain + u"&pageNo=1&limit=25"_s);
        c->searchKotHandler();
        settle(c);
        c->kotFilterHandle(OrdersController::ongoing);
        settle(c);
        QCOMPARE(lastQuery(u"order/kot"_s), u"type=onGoing&pageNo=1&limit=25"_s);
    }

    // "Complete" sends the three keys in order and loads the same tab and page again once the
    // server said yes; "success" false, or a failure, loads nothing.
    void completeAnOrder_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("done") << 200 << QByteArray(R"({"success":true})") << true << QStringList{};
        QTest::newRow("refused quietly")
            << 200 << QByteArray(R"({"success":false})") << false << QStringList{};
        QTest::newRow("failed") << 500 << QByteArray(R"({"response":"Server down"})") << false
                                << QStringList{u"Server down"_s, u"Order Update Failed"_s};
    }
    void completeAnOrder()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, reloads);
        OrdersController *c = loadedBoard();
        QVERIFY(c);
        c->filterHandle(2);
        settle(c);
        const qsizetype before = requests(u"order"_s);
        m_session.server().onJson(u"PATCH"_s, u"order/status"_s, status, reply);
        QCoro::waitFor(c->orderStatusUpdate(false, u"o1"_s));
        settle(c);
        const auto sent = m_session.requestsTo(u"PATCH"_s, u"order/status"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body,
                 QByteArray(R"({"isCancelled":false,"isCompleted":true,"_id":"o1"})"));
        QCOMPARE(requests(u"order"_s), before + (reloads ? 1 : 0));
        if (reloads)
            QCOMPARE(lastQuery(u"order"_s),
                     u"type=Take%20Away&isPaid=false&isCompleted=false&pageNo=0&limit=25"_s);
        QTEST(m_session.toasts().texts(), "toasts");
        QVERIFY(!c->isLoading());
    }

    // "Cancel" and "Food is ready" send their flags, the number and the id, and load the tab's
    // tickets again once the server said yes; a failure says so.
    void changeATicket_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("cancel") << true << 200
                                << QByteArray(R"({"isCancelled":true,"isCompleted":false,)"
                                              R"("kotNo":"KOT-k1","_id":"k1"})")
                                << true << QStringList{};
        QTest::newRow("food is ready") << false << 200
                                       << QByteArray(R"({"isCancelled":false,"isCompleted":true,)"
                                                     R"("kotNo":"KOT-k1","_id":"k1"})")
                                       << true << QStringList{};
        QTest::newRow("failed") << true << 500
                                << QByteArray(R"({"isCancelled":true,"isCompleted":false,)"
                                              R"("kotNo":"KOT-k1","_id":"k1"})")
                                << false << QStringList{u"Server down"_s, u"KOT Update Failed"_s};
    }
    void changeATicket()
    {
        QFETCH(bool, cancel);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, reloads);
        OrdersController *c = loadedBoard();
        QVERIFY(c);
        m_session.server().onJson(u"POST"_s, u"order/kot/status"_s, status,
                                  status == 200 ? R"({"success":true})"
                                                : R"({"response":"Server down"})");
        const qsizetype before = requests(u"order/kot"_s);
        QCoro::waitFor(c->kotStatusUpdate(cancel, !cancel, u"KOT-k1"_s, u"k1"_s));
        settle(c);
        const auto sent = m_session.requestsTo(u"POST"_s, u"order/kot/status"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, body);
        QCOMPARE(requests(u"order/kot"_s), before + (reloads ? 1 : 0));
        QTEST(m_session.toasts().texts(), "toasts");
    }

    // The live events change the board's page: a changed or new order to its top, a completed
    // one out, with their toast and sound; the tickets and the counts stay as they are.
    void liveEvents_data()
    {
        QTest::addColumn<OrderType>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("toast");
        QTest::newRow("update") << OrderType::update << u"o2"_s << u"o2,o1"_s << u"Order Updated"_s;
        QTest::newRow("new") << OrderType::newOrder << u"n"_s << u"n,o1,o2"_s << u"New Order"_s;
        QTest::newRow("invoice") << OrderType::invoice << u"o1"_s << u"o1,o2"_s
                                 << u"Order Invoiced"_s;
        QTest::newRow("complete") << OrderType::complete << u"o1"_s << u"o2"_s
                                  << u"Order Completed"_s;
    }
    void liveEvents()
    {
        QFETCH(OrderType, type);
        QFETCH(QString, id);
        OrdersController *c = loadedBoard();
        QVERIFY(c);
        const qsizetype before = m_session.server().requests().size();
        OrderEventHandler::onOrderEvent(type, order(id, uR"("finalTotal":999)"_s));
        QTEST(idsOf(c->orders()), "orders");
        if (type != OrderType::complete)
            QCOMPARE(c->orders().first().finalTotal, std::optional(999.0));
        QCOMPARE(m_session.toasts().texts().size(), 1);
        QTEST(m_session.toasts().texts().value(0), "toast");
        QVERIFY(m_session.toasts().withSound(0));
        QCOMPARE(idsOf(c->kots()), u"k1"_s);
        QCOMPARE(c->orders.totalDocs(), 2);
        QCOMPARE(m_session.server().requests().size(), before);
    }

    // An event with no board made yet makes one, which loads its first pages.
    void anEventMakesTheBoard()
    {
        provided::provide<OrderListSource>([]() -> OrderListSource * {
            if (auto *board = Container::find<OrdersController>())
                return board;
            return Container::put(new OrdersController);
        });
        m_session.server().onJson(u"GET"_s, u"order"_s, 200, page({orderJson(u"o1"_s)}));
        m_session.server().onJson(u"GET"_s, u"order/kot"_s, 200, page({}));
        OrderEventHandler::onOrderEvent(OrderType::newOrder, order(u"n"_s));
        auto *c = Container::find<OrdersController>();
        QVERIFY(c);
        QTRY_VERIFY(c->orders.hasLoaded() && c->kots.hasLoaded());
        QCOMPARE(requests(u"order"_s), 1);
        QCOMPARE(requests(u"order/kot"_s), 1);
        initTestCase();
    }

    // The tables keep every open dine-in order whatever page the board loads: a page of
    // delivery orders (which name no tables) leaves them lit.
    void theTablesStayLit()
    {
        using namespace tables_test;
        m_session.server().onJson(u"GET"_s, u"table"_s, 200,
                                  tablesJson({u"T1:g1:4"_s, u"T2:g1:2"_s}));
        m_session.server().onJson(u"GET"_s, u"order"_s, 200,
                                  ordersPage({tables_test::orderJson(u"d1"_s, u"T1:g1"_s)}, 0, 1));
        auto *tables = Container::put(new TablesController(false, nullptr));
        QCoro::waitFor(tables->getTables());
        QCoro::waitFor(tables->getOrders());
        QCOMPARE(tables->selectedTables().first().orders.size(), 1);

        OrdersController *c = loadedBoard();
        QVERIFY(c);
        m_session.server().onJson(
            u"GET"_s, u"order"_s, 200,
            page({orders_test::orderJson(u"del"_s, uR"("orderType":"Delivery")"_s)}));
        c->filterHandle(1);
        settle(c);
        QCOMPARE(idsOf(c->orders()), u"del"_s);
        QCOMPARE(tables->selectedTables().first().orders.size(), 1);
        QCOMPARE(tables->selectedTables().first().orders.first().id, std::optional(u"d1"_s));
    }

    void isMyOrder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("mine");
        QTest::newRow("the user") << u"u1"_s << true;
        QTest::newRow("another") << u"u2"_s << false;
        QTest::newRow("none") << QString() << false;
    }
    void isMyOrder()
    {
        QFETCH(QString, id);
        OrdersController c(false, nullptr);
        QTEST(c.isMyOrder(id), "mine");
    }

    // The point of sale: "POS" a new order; an order without an invoice (or with only its id)
    // opened to be billed; an invoiced one on its invoice, not as an edit of the order.
    void posArguments()
    {
        const route_args::PosV2 fresh = OrdersController::newOrderArguments();
        QVERIFY(!fresh.isEditMode && !fresh.sale && fresh.isOrderMode && !fresh.isEditOrder &&
                !fresh.order);

        const OrderModel plain = order(u"o1"_s);
        const route_args::PosV2 billed = OrdersController::invoiceArguments(plain);
        QVERIFY(!billed.isEditMode && !billed.sale && billed.isOrderMode && billed.isEditOrder);
        QCOMPARE(billed.order, std::optional(plain));

        const OrderModel bare = order(u"o2"_s, uR"("invoiceId":"s9")"_s);
        QVERIFY(!OrdersController::invoiceOf(bare));
        QVERIFY(OrdersController::invoiceArguments(bare).isEditOrder);

        const OrderModel invoiced = order(
            u"o3"_s, u"\"invoiceId\":"_s + invoiceJson(uR"("_id":"s1","invoiceNo":"INV-1")"_s));
        const route_args::PosV2 onInvoice = OrdersController::invoiceArguments(invoiced);
        QVERIFY(onInvoice.isEditMode && onInvoice.isOrderMode && !onInvoice.isEditOrder);
        QVERIFY(onInvoice.sale && onInvoice.sale->id == u"s1"_s);
        QCOMPARE(onInvoice.order, std::optional(invoiced));
    }
};

ORVANE_TEST_MAIN(TstOrdersController)
#include "tst_orders_controller.moc"
