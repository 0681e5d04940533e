#include "app/helpers/template_values/table_value_helper.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace sale_table_cells_test {

using namespace template_test;

// One line of 2 × 500.00 with tax 90 at 18 %, in a sale of the given GST type.
SaleModel taxedSale(const std::optional<QString> &gstType, std::optional<double> rate = 18)
{
    SaleModel s = sale({saleLine(u"Tea"_s, 2, 500, 90, rate)});
    s.gstType = gstType;
    return s;
}

// 25 lines of quantity 1 at 10, 20, ... with 1 tax each; line 13 hidden.
SaleModel longSale()
{
    QList<sale_model::ItemLine> lines;
    for (int i = 0; i < 25; ++i)
        lines.append(saleLine(u"Item %1"_s.arg(i + 1), 1, 10.0 * (i + 1), 1, 18));
    lines[12].isHidden = true;
    SaleModel s = sale(lines);
    s.discount = 5;
    s.finalTotal = 3245;
    s.taxableValue = 3250;
    return s;
}

class TestSaleTableCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemCells_data()
    {
        QTest::addColumn<std::optional<QString>>("gstType");
        QTest::addColumn<std::optional<double>>("rate");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const std::optional<double> r18 = 18;
        QTest::newRow("LGST halves")
            << std::optional(u"LGST"_s) << r18 << u"$sGst|$cGst|$taxPercentage|$taxAmount"_s
            << u"45.0(9.0%)|45.0(9.0%)|18.0%|90.00"_s;
        QTest::newRow("IGST whole in CGST")
            << std::optional(u"IGST"_s) << r18 << u"$sGst|$cGst"_s << u"-|90.0(18.0%)"_s;
        QTest::newRow("VAT at home has no SGST/CGST")
            << std::optional(u"Domestic"_s) << r18 << u"$sGst|$cGst|$taxAmount|$taxPercentage"_s
            << u"-|-|90.00|18.0%"_s;
        QTest::newRow("no GST type") << std::optional<QString>() << r18
                                     << u"$sGst|$cGst|$taxAmount|$taxPercentage"_s << u"-|-|-|-"_s;
        QTest::newRow("empty GST type")
            << std::optional(QString()) << r18 << u"$taxAmount|$taxPercentage"_s << u"-|-"_s;
        QTest::newRow("no tax scheme is rate 0")
            << std::optional(u"LGST"_s) << std::optional<double>() << u"$taxPercentage $sGst"_s
            << u"0.0% 45.0(0.0%)"_s;
        QTest::newRow("quantity shortest, amounts two decimals")
            << std::optional(u"LGST"_s) << r18 << u"Qty: $quantity x $unitPrice = $totalAmount"_s
            << u"Qty: 2.0 x 500.00 = 1000.00"_s;
        QTest::newRow("a key twice")
            << std::optional(u"LGST"_s) << r18 << u"$quantity/$quantity"_s << u"2.0/2.0"_s;
        QTest::newRow("longer keys before the keys they begin with")
            << std::optional(u"LGST"_s) << r18
            << u"$unitPrice_exc|$unitPriceBeforeDiscountWOFooter|$totalAmount_before_discount"_s
            << u"500.00|500.00|1000.00"_s;
    }

    void itemCells()
    {
        QFETCH(std::optional<QString>, gstType);
        QFETCH(std::optional<double>, rate);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const SaleModel s = taxedSale(gstType, rate);
        QCOMPARE(TableValueHelper::getTableValue(text, s, 0, *s.itemLines), expected);
    }

    void serialCountsOnFromEarlierPages()
    {
        const SaleModel s = longSale();
        const QList<sale_model::ItemLine> page3 = s.itemLines->mid(20, 10);
        QCOMPARE(TableValueHelper::getTableValue(u"$sNo"_s, s, 3, page3, 2, 10), u"24"_s);
        QCOMPARE(TableValueHelper::getTableValue(u"$sNo. $itemName"_s, s, 3, page3, 2, 10),
                 u"24. Item 24"_s);
    }

    void documentTotals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showTax");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quantity sum, unit blanked, blank kept")
            << u"Qty: $quantity $unitShortName"_s << false << u"Qty: 5.00 "_s;
        QTest::newRow("serial empty, name Total") << u"[$sNo]$itemName"_s << false << u"[]Total"_s;
        QTest::newRow("unit price sums the taxed price")
            << u"$unitPrice|$unitPrice_exc"_s << false << u"236.00|200.00"_s;
        QTest::newRow("discounts add the bill discount")
            << u"$discountAmountPerUnit|$discountAmount|$total_discount_amount"_s << false
            << u"9.00|15.00|15.00"_s;
        QTest::newRow("before discount leaves the bill discount out")
            << u"$totalAmount_before_discount"_s << false << u"1100.00"_s;
        QTest::newRow("untaxed total from the tax block")
            << u"$totalAmount_exc|$taxableValue|$totalAmount"_s << false
            << u"1000.00|999.00|1175.00"_s;
        QTest::newRow("untaxed total shows the final total with showTax")
            << u"$totalAmount_exc"_s << true << u"1175.00"_s;
        QTest::newRow("LGST tax halves")
            << u"$taxAmount|$sGst|$cGst|[$taxPercentage]"_s << false << u"180.00|90.00|90.00|[]"_s;
    }

    void documentTotals()
    {
        QFETCH(QString, text);
        QFETCH(bool, showTax);
        QFETCH(QString, expected);
        sale_model::ItemLine a = saleLine(u"Tea"_s, 2, 200, 72, 18);
        a.unitPriceIncTax = 236;
        a.lineDiscountAmount = 2;
        a.unitPriceBeforeDiscount = 250;
        sale_model::ItemLine b = saleLine(u"Rice"_s, 3, 200, 108, 18);
        b.lineDiscountAmount = 2;
        b.unitPriceIncTax = 0;
        b.unitPriceExcTax = 0;
        b.unitPriceBeforeDiscount = 200;
        b.isHidden = true;
        SaleModel s = sale({a, b});
        s.gstType = u"LGST"_s;
        s.discount = 5;
        s.taxableValue = 999;
        s.finalTotal = 1175;
        sale_model::TaxData tax;
        tax.taxTreatment = u"LGST"_s;
        tax.totalTaxAmount = 180;
        tax.totalTaxableAmount = 1000;
        s.taxData = tax;
        QCOMPARE(TableValueHelper::getTotalValue(text, s, true, 0, 10, showTax), expected);
    }

    void taxTotalsWithoutGstType_data()
    {
        QTest::addColumn<std::optional<QString>>("treatment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no treatment: all of it in CGST")
            << std::optional<QString>() << u"0.00|180.00|180.00"_s;
        QTest::newRow("LGST treatment halves")
            << std::optional(u"LGST"_s) << u"90.00|90.00|180.00"_s;
    }

    void taxTotalsWithoutGstType()
    {
        QFETCH(std::optional<QString>, treatment);
        QFETCH(QString, expected);
        SaleModel s = taxedSale({});
        sale_model::TaxData tax;
        tax.taxTreatment = treatment;
        tax.totalTaxAmount = 180;
        s.taxData = tax;
        QCOMPARE(TableValueHelper::getTableValue(u"$sGst"_s, s, 0, *s.itemLines), u"-"_s);
        QCOMPARE(
            TableValueHelper::getTotalValue(u"$sGst|$cGst|$taxAmount"_s, s, true, 0, 10, false),
            expected);
    }

    void pageTotals_data()
    {
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Page 2 holds lines 11-20 (110 ... 200), line 13 hidden but summed.
        QTest::newRow("page name and quantity, hidden line counted")
            << 1 << u"$itemName: $quantity"_s << u"Page 2 Total: 10.00"_s;
        QTest::newRow("no bill discount on a page")
            << 1 << u"$totalAmount|$taxableValue|$discountAmount"_s << u"1550.00|1550.00|0.00"_s;
        QTest::newRow("last slice is shorter")
            << 2 << u"$quantity|$totalAmount"_s << u"5.00|1150.00"_s;
        QTest::newRow("a page beyond the lines sums nothing") << 5 << u"$quantity"_s << u"0.00"_s;
    }

    void pageTotals()
    {
        QFETCH(int, pageNo);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TableValueHelper::getTotalValue(text, longSale(), false, pageNo, 10, false),
                 expected);
    }

    void everyOfferedKeyFillsACell()
    {
        const SaleModel s = taxedSale(u"LGST"_s);
        const QList<TemplateValueModel> &list = TableValueHelper::tableValueList();
        QCOMPARE(list.size(), 24);
        for (const TemplateValueModel &entry : list) {
            QVERIFY2(!TableValueHelper::getTableValue(entry.key, s, 0, *s.itemLines).contains(u'$'),
                     qPrintable(entry.key));
            QVERIFY2(
                !TableValueHelper::getTotalValue(entry.key, s, true, 0, 10, false).contains(u'$'),
                qPrintable(entry.key));
            QCOMPARE(entry.sample, u"..."_s);
        }
    }
};

} // namespace sale_table_cells_test

using sale_table_cells_test::TestSaleTableCells;

ORVANE_TEST_MAIN(TestSaleTableCells)
#include "tst_sale_table_cells.moc"
