// The product-wise sales report's controller over the fake server: nothing asked without a
// period, the page asked with the product and the grid's sort, the pager's counters from the
// reply, a reply of the wrong shape kept out, and the chosen product's lines and groups made of a
// page.
#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using product_sales_report::Group;
using product_sales_report::ProductLine;

namespace product_sales_test {

sale_model::ItemLine lineOf(const QString &product, const QString &subSku, double quantity,
                            double excl, double incl)
{
    sale_model::ItemLine line;
    if (!product.isEmpty()) {
        ProductModel p;
        p.id = product;
        p.sku = u"AB12"_s;
        p.name = u"Kettle"_s;
        line.product = p;
    }
    if (!subSku.isEmpty()) {
        ProductVariationModel v;
        v.subSku = subSku;
        line.variationId = v;
    }
    line.quantity = quantity;
    line.unitPrice = 999; // never what the figures are worked from
    line.unitMrp = 130;
    line.unitPriceExcTax = excl;
    line.unitPriceIncTax = incl;
    line.itemTax = 36;
    return line;
}

SaleModel saleOf(const QString &number, bool returned, QList<sale_model::ItemLine> lines)
{
    SaleModel sale;
    sale.id = QString(u"S-"_s + number);
    sale.invoiceNo = number;
    sale.isSaleReturn = returned;
    sale.location = u"L1"_s;
    AccountModel customer;
    customer.name = u"Asha"_s;
    sale.customer = customer;
    sale.saleDate = DateTimeValue::local(QDateTime(QDate(2024, 3, 5), QTime(15, 7)));
    sale.itemLines = std::move(lines);
    return sale;
}

QJsonObject saleJson(const QString &number)
{
    return {{u"_id"_s, QString(u"S-"_s + number)},
            {u"invoiceNo"_s, number},
            {u"isSaleReturn"_s, false},
            {u"status"_s, u"final"_s},
            {u"isQuotation"_s, false},
            {u"paymentStatus"_s, u"paid"_s},
            {u"isPaid"_s, true},
            {u"saleType"_s, u"Sales"_s},
            {u"taxableValue"_s, 100},
            {u"taxValue"_s, 18},
            {u"discount"_s, 0},
            {u"finalTotal"_s, 118},
            {u"dueAmount"_s, 0},
            {u"roundOffAmount"_s, 0},
            {u"location"_s, u"L1"_s},
            {u"saleDate"_s, u"2026-11-20T10:00:00.000"_s},
            {u"itemLines"_s,
             QJsonArray{QJsonObject{{u"product"_s, QJsonObject{{u"_id"_s, u"P1"_s},
                                                               {u"sku"_s, u"AB12"_s},
                                                               {u"isStockManaged"_s, true},
                                                               {u"isEnabled"_s, true},
                                                               {u"isVariable"_s, false},
                                                               {u"isPriceFixed"_s, false}}},
                                    {u"unit_price_before_discount"_s, 118},
                                    {u"unit_price"_s, 118},
                                    {u"unitMrp"_s, 118},
                                    {u"line_discount_type"_s, u"fixed"_s},
                                    {u"line_discount_amount"_s, 0},
                                    {u"item_tax"_s, 18},
                                    {u"sell_line_note"_s, QString()},
                                    {u"quantity"_s, 1},
                                    {u"unit_price_exc_tax"_s, 100},
                                    {u"unit_price_inc_tax"_s, 118}}}}};
}

// One page of 25 of the 60 sales the server counts.
QByteArray pageReply()
{
    QJsonArray docs;
    for (int i = 1; i <= 25; ++i)
        docs.append(saleJson(QString(u"NS-"_s + QString::number(i))));
    const QJsonObject data{{u"docs"_s, docs}, {u"totalDocs"_s, 60}, {u"totalPages"_s, 3},
                           {u"pageNo"_s, 0},  {u"limit"_s, 25},     {u"from"_s, 1},
                           {u"to"_s, 25}};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, data}}).toJson();
}

} // namespace product_sales_test

using namespace product_sales_test;

class TstProductSalesReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;

    QList<FakeServer::Request> loads() const
    {
        return m_fixture->requestsTo(u"GET"_s, u"reports/sales"_s);
    }
    static void choose(ProductSalesReportController &c, const QString &productId)
    {
        ProductModel product;
        product.id = productId;
        product.name = u"Kettle"_s;
        c.selectedProduct.setValue(product);
        c.period = DatePeriod::Range{QDate(2026, 11, 1), QDate(2026, 11, 30)};
    }
    static bool settled(ProductSalesReportController &c)
    {
        return QTest::qWaitFor([&] { return !c.isLoading(); });
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
    }
    void cleanup() { m_fixture.reset(); }

    // Nothing at opening, nothing without a period; then the page with the product, the
    // pager's moves with the grid's sort, and the reply's counters.
    void asksThePage()
    {
        m_fixture->server().onJson(u"GET"_s, u"reports/sales"_s, 200, pageReply());
        ToastRecorder toasts;
        ProductSalesReportController c;
        QCOMPARE(c.columns().columns().size(), 14); // the hidden key and the thirteen shown
        c.getReports();
        QCOMPARE(toasts.texts(), QStringList{u"Please Select date"_s});
        QVERIFY(loads().isEmpty());

        choose(c, u"P1"_s);
        c.getReports();
        QVERIFY(settled(c));
        QCOMPARE(loads().size(), 1);
        QVERIFY(!c.sales.error());
        QCOMPARE(loads().last().rawQuery,
                 u"from=01-11-2026&to=30-11-2026&customer=&type=All&item=P1&categories="
                 "&location=L1&paymentAccounts=&pageNo=0&limit=25"_s);
        QCOMPARE(c.sales.totalDocs(), 60);
        QCOMPARE(c.sales.totalPages(), 3);
        QCOMPARE(c.sales.from(), 1);
        QCOMPARE(c.sales.to(), 25);
        QCOMPARE(c.productLines.size(), 25);

        c.sales.setSorting({{u"sort"_s, u"qty:descending"_s}});
        c.getData(1, 25);
        QVERIFY(settled(c));
        QVERIFY(loads()
                    .last()
                    .query.toString(QUrl::FullyDecoded)
                    .endsWith(u"&pageNo=1&limit=25&sort=qty:descending"_s));
        c.getData(0, 50);
        QVERIFY(settled(c));
        QVERIFY(loads()
                    .last()
                    .query.toString(QUrl::FullyDecoded)
                    .endsWith(u"&pageNo=0&limit=50&sort=qty:descending"_s));
    }

    // A product id of the query's own signs goes as one value.
    void anOddIdStaysOneValue()
    {
        m_fixture->server().onJson(u"GET"_s, u"reports/sales"_s, 200, pageReply());
        ProductSalesReportController c;
        choose(c, u"P&1=#%"_s);
        c.getReports();
        QVERIFY(settled(c));
        QCOMPARE(loads().size(), 1);
        QCOMPARE(loads().last().query.queryItemValue(u"item"_s, QUrl::FullyDecoded), u"P&1=#%"_s);
        QCOMPARE(loads().last().query.queryItemValue(u"type"_s), u"All"_s);
    }

    // A reply that is not a page is a failure: the lines shown stay.
    void aWrongShapeKeepsTheLines()
    {
        m_fixture->server().onJson(u"GET"_s, u"reports/sales"_s, 200, pageReply());
        ProductSalesReportController c;
        choose(c, u"P1"_s);
        c.getReports();
        QVERIFY(settled(c));
        QCOMPARE(c.productLines.size(), 25);
        m_fixture->server().onJson(u"GET"_s, u"reports/sales"_s, 200,
                                   R"({"success": true, "data": [1, 2]})");
        c.getData(1, 25);
        QVERIFY(settled(c));
        QVERIFY(c.sales.error());
        QCOMPARE(c.productLines.size(), 25);
        QCOMPARE(c.exportTitle(), u"Kettle Sale Report"_s);
        c.selectedProduct.reset();
        QCOMPARE(c.exportTitle(), u" Sale Report"_s);
    }

    // The chosen product's lines of the sales that are not returns, their figures from the
    // prices before and after tax, and the groups per SKU in order of first sight.
    void linesAndGroups()
    {
        const QList<SaleModel> sales{
            saleOf(u"NS-1"_s, false,
                   {lineOf(u"P1"_s, u"AB12-RED"_s, 2, 100, 118), lineOf(u"P2"_s, {}, 5, 10, 10),
                    lineOf(u"P1"_s, u"AB12-BLUE"_s, 1, 50, 59)}),
            saleOf(u"NR-1"_s, true, {lineOf(u"P1"_s, u"AB12-RED"_s, 7, 100, 118)}),
            saleOf(u"NS-2"_s, false, {lineOf(u"P1"_s, u"AB12-RED"_s, 1.5, 100, 100)}),
            saleOf(u"NS-3"_s, false, {lineOf(u"P1"_s, {}, 1, 10, 10), lineOf({}, {}, 1, 1, 1)})};
        const product_sales_report::Built built =
            product_sales_report::build(sales, u"P1"_s, {{u"L1"_s, u"Main Shop"_s}});
        QCOMPARE(built.lines.size(), 4);
        const ProductLine first{.id = u"S-NS-1"_s,
                                .itemName = u"Kettle"_s,
                                .sku = u"AB12 (AB12-RED)"_s,
                                .customer = u"Asha"_s,
                                .invoiceNo = u"NS-1"_s,
                                .location = u"Main Shop"_s,
                                .date = u"05-03-2024 3:07 PM"_s,
                                .qty = u"2.0"_s,
                                .unitPrice = u"999.00"_s,
                                .unitMrp = u"130.00"_s,
                                .taxableValue = u"200.00"_s,
                                .tax = u"36.00"_s,
                                .grandTotal = u"236.00"_s};
        QCOMPARE(built.lines.first(), first);
        QCOMPARE(built.lines.at(2).qty, u"1.5"_s);
        QCOMPARE(built.lines.at(3).sku, u"AB12 ()"_s);
        const QList<Group> groups{{u"AB12 (AB12-RED)"_s, u"Kettle"_s, 3.5, 386},
                                  {u"AB12 (AB12-BLUE)"_s, u"Kettle"_s, 1, 59},
                                  {u"AB12 ()"_s, u"Kettle"_s, 1, 10}};
        QCOMPARE(built.groups, groups);

        // No product chosen matches only the line without one; an unknown location is "N/A".
        const product_sales_report::Built none = product_sales_report::build(sales, {}, {});
        QCOMPARE(none.lines.size(), 1);
        QCOMPARE(none.lines.first().sku, u" ()"_s);
        QCOMPARE(none.lines.first().location, u"N/A"_s);

        // A figure that rounds to nothing reads as nothing, without a minus.
        sale_model::ItemLine tiny = lineOf(u"P1"_s, {}, 1, 10, 10);
        tiny.itemTax = -0.004;
        const product_sales_report::Built rounded =
            product_sales_report::build({saleOf(u"NS-4"_s, false, {tiny})}, u"P1"_s, {});
        QCOMPARE(rounded.lines.first().tax, u"0.00"_s);

        // A long group's sums read as the figures add up, without a binary remainder.
        QList<ProductLine> many(
            59, ProductLine{.sku = u"AB12 ()"_s, .qty = u"0.1"_s, .grandTotal = u"11.80"_s});
        const product_sales_report::Built summed = product_sales_report::grouped(many);
        QCOMPARE(product_sales_report::shortestDecimal(summed.groups.first().grandTotal),
                 u"696.2"_s);
        QCOMPARE(product_sales_report::shortestDecimal(summed.groups.first().qty), u"5.9"_s);
    }

    void shortestDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << u"2.0"_s;
        QTest::newRow("half") << 2.5 << u"2.5"_s;
        QTest::newRow("sum") << 350.0 << u"350.0"_s;
        QTest::newRow("not rounded") << 150.125 << u"150.125"_s;
        QTest::newRow("none") << 0.0 << u"0.0"_s;
    }
    void shortestDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(product_sales_report::shortestDecimal(value), text);
    }
};

ORVANE_TEST_MAIN(TstProductSalesReport)
#include "tst_product_sales_report.moc"
