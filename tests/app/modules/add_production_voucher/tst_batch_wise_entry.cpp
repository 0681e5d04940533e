// "Batch Wise Entry" over the fake server: the batches asked at the voucher's source location
// (not the location selected), the line's own batches first with the server's stock, the others
// after at 0; none in stock told with the product's SKU and the line's batches kept; a
// consumption that is no number leaving its row; Save giving the rows taken from, Cancel the
// batches on opening.
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "app/modules/add_production_voucher/controllers/bom_variation_controller.h"
#include "app/routes/arguments/manufacturing.h"
#include "support/fake_server.h"
#include "support/session_fixture.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>
#include <QUrlQuery>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using production_voucher_model::Variation;

namespace {

const QString searchPath = u"product/variation/search"_s;

QByteArray stockLine(const QByteArray &id, double inStock)
{
    return R"({"_id":")" + id + R"(","subSku":"S-)" + id + R"(","batchId":"B-)" + id +
           R"(","inStock":)" + QByteArray::number(inStock) + R"(,"purchasePriceExc":100})";
}

Variation heldBatch(const QString &id, double quantity)
{
    ProductVariationModel line;
    line.id = id;
    Variation v;
    v.variation = line;
    v.quantity = quantity;
    return v;
}

ProductModel batchProduct()
{
    ProductModel p;
    p.id = u"P1"_s;
    p.sku = u"1001"_s;
    p.name = u"Pepper"_s;
    return p;
}

} // namespace

class TstBatchWiseEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    FakeServer &server() { return m_fixture->server(); }
    QStringList toasts() { return m_fixture->toasts().texts(); }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_fixture->toasts().clear();
    }
    void cleanup() { m_fixture.reset(); }

    // The line held 2 of A; A and B are in stock at the source: A first with "2" and its stock
    // now, B after at 0. The query names the source location and the product.
    void rowsAtTheSource()
    {
        server().onJson(u"GET"_s, searchPath, 200,
                        "{\"success\":true,\"data\":[" + stockLine("B", 7) + "," +
                            stockLine("A", 3) + "]}");
        BomVariationController c;
        QCoro::waitFor(c.setDataOnInit({heldBatch(u"A"_s, 2)}, batchProduct(), u"SRC"_s));
        const QList<FakeServer::Request> asked = m_fixture->requestsTo(u"GET"_s, searchPath);
        QCOMPARE(asked.size(), 1);
        const QUrlQuery &query = asked.first().query;
        QCOMPARE(query.queryItemValue(u"location"_s), u"SRC"_s);
        QCOMPARE(query.queryItemValue(u"productId"_s), u"P1"_s);
        QCOMPARE(query.queryItemValue(u"availablity"_s), u"inStock"_s);
        QCOMPARE(c.batchRows.size(), 2);
        QCOMPARE(c.batchRows.at(0).variation->id, std::optional(u"A"_s));
        QCOMPARE(c.batchRows.at(0).quantity, std::optional(2.0));
        QCOMPARE(c.batchRows.at(0).availableStock, std::optional(3.0));
        QCOMPARE(c.batchRows.at(1).variation->id, std::optional(u"B"_s));
        QCOMPARE(c.batchRows.at(1).quantity, std::optional(0.0));

        c.setConsumption(1, u"3"_s);
        c.setConsumption(0, u"x"_s);
        QCOMPARE(c.batchRows.at(0).quantity, std::optional(2.0));
        QCOMPARE(c.saveResult().size(), 2);
        c.setConsumption(0, u"0"_s);
        QCOMPARE(c.saveResult().size(), 1);
        QCOMPARE(c.saveResult().first().variation->id, std::optional(u"B"_s));
        QCOMPARE(c.cancelResult().size(), 1);
        QCOMPARE(c.cancelResult().first().quantity, std::optional(2.0));
    }

    // None in stock: told with the SKU, the line's batches kept; a failed search the same.
    void noneInStock_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("empty") << 200 << QByteArray(R"({"success":true,"data":[]})");
        QTest::newRow("failed") << 500 << QByteArray(R"({"response":"Down"})");
    }
    void noneInStock()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        server().onJson(u"GET"_s, searchPath, status, reply);
        BomVariationController c;
        QCoro::waitFor(c.setDataOnInit({heldBatch(u"A"_s, 2)}, batchProduct(), u"SRC"_s));
        QVERIFY(toasts().contains(u"No Batches Available For This Product (1001)"_s));
        QCOMPARE(c.batchRows.size(), 1);
        QVERIFY(!c.isLoading());
    }

    // The entry asks the batches of a line at its source, whatever location is selected; a line
    // without product is told by its place from 0.
    void theEntryAsksAtTheSource()
    {
        AddProductionVoucherController c;
        c.onInit(route_args::AddProductionVoucher{});
        LocationModel source;
        source.id = u"SRC"_s;
        c.setSourceLocation(source);
        production_voucher_model::EdLine line;
        line.item = batchProduct();
        production_voucher_model::EdLine bare;
        c.voucher.update([&](ProductionVoucherModel &v) { v.consumedLines = {line, bare}; });
        const auto asked = c.batchRequest(0);
        QVERIFY(asked);
        QCOMPARE(asked->locationId, u"SRC"_s);
        QCOMPARE(asked->product.id, std::optional(u"P1"_s));
        QVERIFY(!c.batchRequest(1));
        QCOMPARE(toasts(), QStringList{u"Raw Material Data Not Found For The 1 Line"_s});
    }
};

ORVANE_TEST_MAIN(TstBatchWiseEntry)
#include "tst_batch_wise_entry.moc"
