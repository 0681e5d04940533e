// The product-wise purchase report's controller over the fake server: nothing asked without a
// period, the period asked once with the product ("null" for none), the purchase line's figures
// and SKU, and a failed load told while the lines stay.
#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace product_purchase_test {

QJsonObject purchaseLine(const QString &product, QJsonValue qty, QJsonArray subSkus)
{
    QJsonArray variations;
    for (const QJsonValue &sub : subSkus)
        variations.append(QJsonObject{{u"_id"_s, sub.toString()}, {u"subSku"_s, sub}});
    return {{u"product"_s, QJsonObject{{u"_id"_s, product},
                                       {u"sku"_s, u"AB12"_s},
                                       {u"name"_s, u"Kettle"_s},
                                       {u"isStockManaged"_s, true},
                                       {u"isEnabled"_s, true},
                                       {u"isVariable"_s, !subSkus.isEmpty()},
                                       {u"isPriceFixed"_s, false}}},
            {u"qty"_s, qty},
            {u"unit_price"_s, 1},
            {u"unitMrp"_s, 70},
            {u"unit_price_exc_tax"_s, 50},
            {u"unit_price_inc_tax"_s, 59},
            {u"item_tax"_s, 27},
            {u"variations"_s, variations}};
}

QByteArray reply()
{
    const QJsonArray purchases{
        QJsonObject{
            {u"_id"_s, u"PU-1"_s},
            {u"voucherNo"_s, u"NPV-001"_s},
            {u"isPurchaseReturn"_s, false},
            {u"isPaid"_s, false},
            {u"location"_s, u"L1"_s},
            {u"supplier"_s, QJsonObject{{u"_id"_s, u"A1"_s}, {u"name"_s, u"Malabar Traders"_s}}},
            {u"itemLines"_s,
             QJsonArray{purchaseLine(u"P1"_s, 3, {u"R"_s, u"B"_s}), purchaseLine(u"P2"_s, 9, {}),
                        purchaseLine(u"P1"_s, {}, {})}}},
        QJsonObject{{u"_id"_s, u"PU-2"_s},
                    {u"voucherNo"_s, u"NPR-001"_s},
                    {u"isPurchaseReturn"_s, true},
                    {u"isPaid"_s, false},
                    {u"itemLines"_s, QJsonArray{purchaseLine(u"P1"_s, 1, {})}}}};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, purchases}}).toJson();
}

} // namespace product_purchase_test

using namespace product_purchase_test;

class TstProductPurchaseReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    QList<FakeServer::Request> loads() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"reports/purchase"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    void loadsThePeriod()
    {
        m_fixture->server().onJson(u"GET"_s, u"reports/purchase"_s, 200, reply());
        ToastRecorder toasts;
        ProductPurchaseReportController c;
        c.getReports();
        QCOMPARE(toasts.texts(), QStringList{u"Please Select date"_s});
        QVERIFY(loads().isEmpty());

        c.period = DatePeriod::Range{QDate(2026, 11, 1), QDate(2026, 11, 30)};
        c.getReports();
        QVERIFY(QTest::qWaitFor([&] { return !c.isLoading(); }));
        QCOMPARE(loads().size(), 1);
        QCOMPARE(loads().last().rawQuery, u"from=01-11-2026&to=30-11-2026&supplier=&item=null"_s);
        QCOMPARE(toasts.texts(), QStringList{u"Please Select date"_s}); // and none since
        QVERIFY(c.productLines.isEmpty()); // no line is without a product

        ProductModel kettle;
        kettle.id = u"P1"_s;
        kettle.name = u"Kettle"_s;
        c.selectedProduct.setValue(kettle);
        c.getReports();
        QVERIFY(QTest::qWaitFor([&] { return !c.isLoading() && !c.productLines.isEmpty(); }));
        QCOMPARE(loads().last().query.queryItemValue(u"item"_s), u"P1"_s);
        QCOMPARE(c.productLines.size(), 2); // the return's line left out
        const product_sales_report::ProductLine &first = c.productLines.at(0);
        QCOMPARE(first.sku, u"AB12 (R,B)"_s);
        QCOMPARE(first.customer, u"Malabar Traders"_s);
        QCOMPARE(first.invoiceNo, u"NPV-001"_s);
        QCOMPARE(first.location, u"N/A"_s); // no location of the business is L1
        QCOMPARE(first.date, QString());
        QCOMPARE((QStringList{first.qty, first.unitPrice, first.taxableValue, first.grandTotal}),
                 (QStringList{u"3.0"_s, u"59.00"_s, u"150.00"_s, u"177.00"_s}));
        const product_sales_report::ProductLine &noQty = c.productLines.at(1);
        QCOMPARE(noQty.sku, u"AB12 ()"_s);
        QCOMPARE((QStringList{noQty.qty, noQty.taxableValue, noQty.grandTotal}),
                 (QStringList{u"0.0"_s, u"0.00"_s, u"0.00"_s}));
        QCOMPARE(c.groupedBySku.size(), 2);
        QCOMPARE(c.exportTitle(), u"Kettle Purchase Report"_s);

        // A failed load tells the report's text and keeps the lines.
        m_fixture->server().onJson(u"GET"_s, u"reports/purchase"_s, 500,
                                   R"({"success": false, "message": "down"})");
        c.getReports();
        QVERIFY(QTest::qWaitFor([&] { return !c.isLoading(); }));
        QVERIFY(toasts.texts().join(u'|').contains(u"Payments Reports Fetching Failed"_s));
        QCOMPARE(c.productLines.size(), 2);
    }
};

ORVANE_TEST_MAIN(TstProductPurchaseReport)
#include "tst_product_purchase_report.moc"
