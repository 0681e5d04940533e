// The stock transfer order's records against their fixtures, the order list's query text and
// the two reads of orders over the fake server.
#include "app/data/models/record_test_support.h"
#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"
#include "app/modules/stock_transfer_order/services/sto_services.h"
#include "app/modules/stock_transfer_order/sto_query.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

#include <ctime>

Q_DECLARE_METATYPE(QList<grid::GridFilterRow>)

using namespace Qt::StringLiterals;
using record_test::at;
using record_test::codecOf;
using record_test::rewritten;
using record_test::valueOf;

namespace {

namespace sto = stock_transfer_order;

const QList<record_test::RecordCase> orderCases{
    {u"transport details"_s, codecOf<sto::TransportDetails>(), at(u"sto_transport_details.json")},
    {u"branch"_s, codecOf<sto::Branch>(), at(u"sto_branch.json")},
    {u"variation line"_s, codecOf<sto::VariationLine>(), at(u"sto_variation_line.json")},
    {u"item line"_s, codecOf<sto::ItemLine>(), at(u"sto_item_line.json")},
    {u"order"_s, codecOf<StockTransferOrder>(), at(u"stock_transfer_order.json")},
};

} // namespace

class TstStoRecords : public QObject
{
    Q_OBJECT

    SessionFixture *m_session = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // India's zone: a server midnight of "18:30Z" is the next local day.
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }
    void cleanup()
    {
        delete m_session;
        m_session = nullptr;
    }

    void fixtureWrittenBack_data() { record_test::addFixtureRows(orderCases); }
    void fixtureWrittenBack() { record_test::checkFixtureWrittenBack(); }
    void wrongTypeFails_data() { record_test::addWrongTypeRows(orderCases); }
    void wrongTypeFails() { record_test::checkWrongTypeFails(); }
    void nullReadsAsAbsent_data() { record_test::addNullKeyRows(orderCases); }
    void nullReadsAsAbsent() { record_test::checkNullReadsAsAbsent(); }
    void writtenBodiesParseInNode() { record_test::checkBodiesParseInNode(orderCases); }

    void exactBodies_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty order: the 22 keys, then the tax type and the series")
            << rewritten<StockTransferOrder>("{}")
            << uR"(ok {"sourceBranch":null,"destinationBranch":null,"transportDetails":null,)"
               uR"("_id":null,"business":null,"date":null,"voucherNo":null,"status":null,)"
               uR"("taxableValue":null,"taxValue":null,"freightCharges":null,"subTotal":null,)"
               uR"("finalTotal":null,"itemLines":[],"expectedArrivalDate":null,)"
               uR"("createdBy":null,"narration":null,"createdAt":null,"updatedAt":null,)"
               uR"("discount":null,"roundOffAmount":null,"taxData":null,"gstType":null,)"
               uR"("voucherSeries":null})"_s;
        QTest::newRow("a server midnight is the local day, without a zone")
            << valueOf(rewritten<StockTransferOrder>(R"({"date":"2024-03-31T18:30:00.000Z"})"),
                       u"date"_s, u"voucherNo"_s)
            << uR"("2024-04-01T00:00:00.000")"_s;
        QTest::newRow("expected arrival local")
            << valueOf(rewritten<StockTransferOrder>(
                           R"({"expectedArrivalDate":"2024-04-04T18:30:00.000Z"})"),
                       u"expectedArrivalDate"_s, u"createdBy"_s)
            << uR"("2024-04-05T00:00:00.000")"_s;
        QTest::newRow("created keeps Z")
            << valueOf(rewritten<StockTransferOrder>(R"({"createdAt":"2024-03-31T18:30:00.000Z"})"),
                       u"createdAt"_s, u"updatedAt"_s)
            << uR"("2024-03-31T18:30:00.000Z")"_s;
        QTest::newRow("whole amount reads as a decimal")
            << valueOf(rewritten<StockTransferOrder>(R"({"subTotal":250})"), u"subTotal"_s,
                       u"finalTotal"_s)
            << u"250.0"_s;
        QTest::newRow("no source branch")
            << valueOf(rewritten<StockTransferOrder>(R"({"sourceBranch":null})"), u"sourceBranch"_s,
                       u"destinationBranch"_s)
            << u"null"_s;
        QTest::newRow("tax type and series written back")
            << rewritten<StockTransferOrder>(R"({"gstType":"IGST","voucherSeries":"S1"})")
                   .section(u"\"taxData\":"_s, 1)
            << uR"(null,"gstType":"IGST","voucherSeries":"S1"})"_s;
        QTest::newRow("line without variation lines")
            << rewritten<sto::ItemLine>("{}")
            << uR"(ok {"product":null,"qty":null,"unitMrp":null,"unit_price":null,)"
               uR"("unit_price_inc_tax":null,"unit_price_exc_tax":null,"item_tax":null,)"
               uR"("variationLines":[]})"_s;
        QTest::newRow("branch without its location")
            << rewritten<sto::Branch>(R"({"ledgerAccId":"A1"})")
            << uR"(ok {"locationId":null,"ledgerAccId":"A1"})"_s;
        QTest::newRow("transport details absent")
            << rewritten<sto::TransportDetails>("{}")
            << uR"(ok {"transporterName":null,"vehicleNumber":null,"trackingId":null,)"
               uR"("charges":null})"_s;
    }
    void exactBodies()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // A list of orders reads in order; the quantities of its lines sum with none as 0.
    void aListOfOrders()
    {
        const QList<StockTransferOrder> orders = stockTransferOrdersFromJson(
            R"([{"_id":"a","itemLines":[{"qty":1.5},{},{"qty":2}]},{"_id":"b"}])");
        QCOMPARE(orders.size(), 2);
        QCOMPARE(orders[0].id, u"a"_s);
        QCOMPARE(orders[0].totalQuantity(), 3.5);
        QCOMPARE(orders[1].id, u"b"_s);
        QVERIFY(orders[1].itemLines.isEmpty());
    }

    // Only the values are encoded, each on its own; the separators the list writes stay.
    void filterText_data()
    {
        QTest::addColumn<QList<grid::GridFilterRow>>("filters");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QList<grid::GridFilterRow>{{u"voucherNo"_s, u"Search"_s, u"12"_s}}
                             << u"voucherNo:Search:12"_s;
        QTest::newRow("two columns, grouped")
            << QList<grid::GridFilterRow>{{u"voucherNo"_s, u"Search"_s, u"1"_s},
                                          {u"finalTotal"_s, u"Greater than"_s, u"5"_s},
                                          {u"voucherNo"_s, u"Equals"_s, u"2"_s}}
            << u"voucherNo:Search:1,voucherNo:Equals:2,finalTotal:Greater%20than:5"_s;
        QTest::newRow("every column")
            << QList<grid::GridFilterRow>{{u"all"_s, u"Search"_s, u"x"_s}} << u"all:Search:x"_s;
        QTest::newRow("hostile value stays one value")
            << QList<grid::GridFilterRow>{{u"voucherNo"_s, u"Search"_s, u"a&b=c#d+e%f:g,h"_s}}
            << u"voucherNo:Search:a%26b%3Dc%23d%2Be%25f%3Ag%2Ch"_s;
        QTest::newRow("none") << QList<grid::GridFilterRow>{} << QString();
    }
    void filterText()
    {
        QFETCH(QList<grid::GridFilterRow>, filters);
        QFETCH(QString, text);
        QCOMPARE(sto_query::filter(filters), text);
    }

    // The caller's query goes behind the path unchanged; an id is one path segment and the
    // location selected now goes with it.
    void readsSendWhatTheServerReads()
    {
        m_session = new SessionFixture;
        QVERIFY(shop_session::start(*m_session));
        FakeServer &server = m_session->server();
        server.onJson(u"GET"_s, u"stock-transfer-order/get/all"_s, 200,
                      R"({"data":{"docs":[{"_id":"o1","subTotal":250}],"totalDocs":1,)"
                      R"("totalPages":1,"pageNo":0,"limit":25}})");
        const auto page = QCoro::waitFor(STOServices::getAllVouchers(u"pageNo=0&status=A%20B"_s));
        QVERIFY(page);
        QCOMPARE(page->records.size(), 1);
        QCOMPARE(page->records[0].subTotal, 250.0);
        QCOMPARE(server.requests().last().rawQuery, u"pageNo=0&status=A%20B"_s);

        const auto empty = QCoro::waitFor(STOServices::getAllVouchers(QString()));
        QVERIFY(empty);
        QCOMPARE(server.requests().last().rawPath, u"/api/v1/stock-transfer-order/get/all"_s);

        server.onJson(u"GET"_s, u"stock-transfer-order/get/*"_s, 200,
                      R"({"data":{"_id":"a/b","voucherNo":"7"}})");
        const auto order = QCoro::waitFor(STOServices::getVoucherData(u"a/b"_s));
        QVERIFY(order);
        QCOMPARE(order->voucherNo, u"7"_s);
        QCOMPARE(server.requests().last().rawPath, u"/api/v1/stock-transfer-order/get/a%2Fb"_s);
        QCOMPARE(server.requests().last().rawQuery, u"location=L1"_s);
    }

    // A refused request, and a reply of the wrong shape, come back as failures, told by nothing
    // (the screens tell them).
    void failuresComeBackUntold_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("refused") << 500 << QByteArray(R"({"response":"Down"})");
        QTest::newRow("data a list") << 200 << QByteArray(R"({"data":[1,2]})");
    }
    void failuresComeBackUntold()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        m_session = new SessionFixture;
        QVERIFY(shop_session::start(*m_session));
        m_session->server().onJson(u"GET"_s, u"stock-transfer-order/get/*"_s, status, reply);
        m_session->toasts().clear();
        QVERIFY(!QCoro::waitFor(STOServices::getAllVouchers(u"pageNo=0"_s)));
        QVERIFY(!QCoro::waitFor(STOServices::getVoucherData(u"x"_s)));
        QVERIFY2(m_session->toasts().isEmpty(), qPrintable(m_session->toasts().texts().join(u'|')));
    }
};

ORVANE_TEST_MAIN(TstStoRecords)
#include "tst_sto_records.moc"
