// A quotation as the sale document it prints as: each line's prices and product, the totals a
// quotation may lack, what it never carries over, and the quotation left as it was.
#include "app/modules/quotations/helper/quote_helper.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TaxSchemeModel helperScheme(double rate)
{
    TaxSchemeModel s;
    s.id = u"ts%1"_s.arg(rate);
    s.value = rate;
    return s;
}

ProductModel cataloguedProduct()
{
    ProductModel p;
    p.id = u"P1"_s;
    p.name = u"Black Pepper 250 g"_s;
    p.sku = u"PEP-250"_s;
    UnitModel unit;
    unit.name = u"Packet"_s;
    p.unit = unit;
    p.taxScheme = helperScheme(5);
    p.isStockManaged = true;
    return p;
}

} // namespace

using QuoteLine = quotation_model::ItemLine;
Q_DECLARE_METATYPE(quotation_model::ItemLine)

class TstQuoteHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QuoteLine>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("beforeDiscount");
        QTest::addColumn<QString>("discountType");
        QTest::addColumn<QString>("note");

        QuoteLine discounted;
        discounted.product = cataloguedProduct();
        discounted.product_Name = u"Pepper (whole)"_s;
        discounted.unit_price = 100;
        discounted.line_discount_amount = 10;
        discounted.unit_price_before_discount = 999; // stale: never read
        discounted.line_discount_type = u"fixed"_s;
        discounted.sell_line_note = u"Sealed"_s;
        discounted.taxScheme = helperScheme(18);
        QTest::newRow("cataloguedProduct, discounted")
            << discounted << u"Pepper (whole)"_s << u"PEP-250"_s << u"Packet"_s << 5.0 << 110.0
            << u"fixed"_s << u"Sealed"_s;

        // A quotation read back from the server may carry its lines' products trimmed of their
        // schemes: the printed sale is taxed at the line's own scheme all the same.
        QuoteLine trimmed = discounted;
        ProductModel schemeless = cataloguedProduct();
        schemeless.taxScheme.reset();
        trimmed.product = schemeless;
        QTest::newRow("a catalogued product without its scheme takes the line's")
            << trimmed << u"Pepper (whole)"_s << u"PEP-250"_s << u"Packet"_s << 18.0 << 110.0
            << u"fixed"_s << u"Sealed"_s;

        QuoteLine typed;
        typed.product_Name = u"Shelf fitting"_s;
        typed.unit_price = 1180;
        typed.taxScheme = helperScheme(18);
        QTest::newRow("typed by name only") << typed << u"Shelf fitting"_s << u"-"_s << u"Nos"_s
                                            << 18.0 << 1180.0 << u"fixed"_s << QString();

        QuoteLine bare;
        QTest::newRow("nothing but a line")
            << bare << u"Item"_s << u"-"_s << u"Nos"_s << 0.0 << 0.0 << u"fixed"_s << QString();

        QuoteLine unsaved;
        ProductModel noId = cataloguedProduct();
        noId.id.reset();
        unsaved.product = noId;
        unsaved.product_Name = u"Loose pepper"_s;
        unsaved.unit_price = 50;
        unsaved.line_discount_type = u"percentage"_s;
        unsaved.taxScheme = helperScheme(12);
        QTest::newRow("a product without id takes the line's scheme")
            << unsaved << u"Loose pepper"_s << u"-"_s << u"Nos"_s << 12.0 << 50.0 << u"percentage"_s
            << QString();
    }
    void lines()
    {
        QFETCH(QuoteLine, line);
        QFETCH(QString, name);
        QFETCH(QString, sku);
        QFETCH(QString, unit);
        QFETCH(double, rate);
        QFETCH(double, beforeDiscount);
        QFETCH(QString, discountType);
        QFETCH(QString, note);
        QuotationModel quotation;
        quotation.id = u"q1"_s;
        quotation.itemLines = QList<QuoteLine>{line};
        const QuotationModel before = quotation;

        const SaleModel sale = getSaleModelFromQuote(quotation);
        QCOMPARE(sale.itemLines->size(), 1);
        const sale_model::ItemLine &out = sale.itemLines->first();
        QVERIFY(out.product);
        QCOMPARE(out.product->name.value_or(QString()), name);
        QCOMPARE(out.product->sku.value_or(QString()), sku);
        QVERIFY(out.product->unit);
        QCOMPARE(out.product->unit->name.value_or(QString()), unit);
        QCOMPARE(out.product->taxScheme ? out.product->taxScheme->value.value_or(0) : 0.0, rate);
        QCOMPARE(out.unitPriceBeforeDiscount, beforeDiscount);
        QCOMPARE(out.unitPrice, line.unit_price.value_or(0));
        QCOMPARE(out.lineDiscountType, discountType);
        QCOMPARE(out.sellLineNote, note);
        QVERIFY(!out.unitPurchasePrice && !out.id && !out.isHidden);
        if (!line.product) {
            QVERIFY(!out.product->isStockManaged && out.product->isEnabled);
            QVERIFY(!out.product->isVariable && !out.product->isPriceFixed);
            QCOMPARE(out.product->stockManagementMethod.value_or(QString()), u"Normal"_s);
        }
        // The list goes on showing the quotation as it was.
        QCOMPARE(quotation, before);
    }

    // The document's own keys: a quotation's number and totals, never paid, of type
    // "Quotation"; what a quotation lacks is 0, its missing subtotal stays missing, and what
    // belongs to the quotation alone is not carried.
    void document()
    {
        QuotationModel q;
        q.id = u"q7"_s;
        q.uId = u"QT-U7"_s;
        q.voucherNo = u"QT-0107"_s;
        q.location = u"L1"_s;
        q.business = u"b1"_s;
        q.isForOrder = true;
        q.isForProject = true;
        q.isForRepair = true;
        q.jobSheetNo = u"JS-1"_s;
        q.saleReturnTotal = 40;
        q.gstType = u"LGST"_s;
        q.date = DateTimeValue::local(QDateTime(QDate(2026, 12, 18), QTime(10, 30)));
        AccountModel customer;
        customer.id = u"c1"_s;
        q.customer = customer;
        sale_model::TaxData tax;
        tax.totalTaxAmount = 41;
        q.taxData = tax;

        const SaleModel sale = getSaleModelFromQuote(q);
        QCOMPARE(sale.id, q.id);
        QCOMPARE(sale.uId, q.uId);
        QCOMPARE(sale.invoiceNo, q.voucherNo);
        QCOMPARE(sale.saleType, u"Quotation"_s);
        QCOMPARE(sale.status, u"final"_s);
        QCOMPARE(sale.paymentStatus, u"due"_s);
        QVERIFY(!sale.isPaid && !sale.isQuotation && !sale.isSaleReturn);
        QCOMPARE(sale.amoundPaid, std::optional<double>(0));
        QCOMPARE(sale.dueAmount, 0.0);
        QCOMPARE(sale.freightCharges, std::optional<double>(0));
        QVERIFY(sale.paymentLines && sale.paymentLines->isEmpty());
        QVERIFY(sale.itemLines && sale.itemLines->isEmpty());
        for (double figure : {sale.taxableValue, sale.taxValue, sale.discount, sale.finalTotal,
                              sale.roundOffAmount})
            QCOMPARE(figure, 0.0);
        QVERIFY(!sale.subTotal);
        QCOMPARE(sale.saleDate, q.date);
        QCOMPARE(sale.customer, q.customer);
        QCOMPARE(sale.taxData, q.taxData);
        QCOMPARE(sale.isForRepair, std::optional<bool>(true));
        QCOMPARE(sale.jobSheetNo, q.jobSheetNo);
        QVERIFY(!sale.location && !sale.business && !sale.isForOrder && !sale.isForProject);
        QVERIFY(!sale.saleReturnTotal && !sale.projectId);
    }
};

ORVANE_TEST_MAIN(TstQuoteHelper)
#include "tst_quote_helper.moc"
