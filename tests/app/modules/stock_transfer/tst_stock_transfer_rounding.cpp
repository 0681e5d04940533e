// A stock transfer's line figures round as every other amount the client shows
// (formatting::amount): on the shortest decimal text, so a cost typed as 1.005 shows "1.01",
// not the "1.00" its binary value rounds to.
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/utils/formatting.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

ProductModel untaxedProductAt(double cost)
{
    ProductVariationModel batch;
    batch.id = u"B1"_s;
    batch.location = u"L1"_s;
    batch.inStock = 5;
    batch.purchasePriceExc = cost;
    batch.mrpInc = cost;
    batch.salePriceInc = cost;
    ProductModel p;
    p.id = u"P1"_s;
    p.name = u"Product P1"_s;
    p.sku = u"SKU-P1"_s;
    TaxSchemeModel scheme;
    scheme.value = 0;
    p.taxScheme = scheme;
    p.variationLines = QList<ProductVariationModel>{batch};
    return p;
}

} // namespace

class TstStockTransferRounding : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    void lineFiguresRoundAsTheClientDoes_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("total");
        QTest::newRow("a half cent stored below the half")
            << 1.005 << u"1"_s << u"1.01"_s << u"1.01"_s;
        QTest::newRow("another below its half") << 2.675 << u"1"_s << u"2.68"_s << u"2.68"_s;
    }
    void lineFiguresRoundAsTheClientDoes()
    {
        QFETCH(double, cost);
        QFETCH(QString, quantity);
        QFETCH(QString, shown);
        QFETCH(QString, total);
        // What the rest of the client shows for the same figures.
        QCOMPARE(formatting::amount(cost, 2), shown);
        QCOMPARE(formatting::amount(cost * quantity.toDouble(), 2), total);

        AddStockTransferController c;
        QVERIFY(QCoro::waitFor(c.selectProductHandler(untaxedProductAt(cost))));
        c.setEntryText(&TransferLine::quantity, quantity);
        QVERIFY(c.subTotalAmountHandler(true));
        QCOMPARE(c.staticProductLine().unitCostBeforeTax.text, shown);
        QCOMPARE(c.staticProductLine().lineTotal.text, total);
    }
};

ORVANE_TEST_MAIN(TstStockTransferRounding)
#include "tst_stock_transfer_rounding.moc"
