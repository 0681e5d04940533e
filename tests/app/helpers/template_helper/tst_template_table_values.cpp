#include "app/helpers/template_helper/template_helper.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SaleModel)

namespace table_values_test {

using namespace template_test;

// A line of 2 × 500.00 with tax 90 at 18 %, in a sale of the given GST type (none: absent).
SaleModel taxedSale(const std::optional<QString> &gstType, std::optional<double> rate = 18)
{
    SaleModel s = sale({saleLine(u"Tea"_s, 2, 500, 90, rate)});
    s.gstType = gstType;
    return s;
}

SaleModel twentyLines()
{
    QList<sale_model::ItemLine> lines;
    for (int i = 0; i < 20; ++i)
        lines.append(saleLine(u"Item %1"_s.arg(i + 1), 1, 10 * (i + 1), 1));
    SaleModel s = sale(lines);
    s.discount = 5;
    s.finalTotal = 2095;
    s.taxableValue = 2000;
    return s;
}

class TestTemplateTableValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsSaleCells_data()
    {
        QTest::addColumn<SaleModel>("sale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QString>("expected");

        QTest::newRow("page 2 at 10 a page")
            << taxedSale(u"LGST"_s) << u"$sNo"_s << 1 << 10 << u"11"_s;
        QTest::newRow("receipt line") << taxedSale(u"LGST"_s) << u"$sNo"_s << 0 << 0 << u"1"_s;
        QTest::newRow("LGST halves")
            << taxedSale(u"LGST"_s) << u"$sGst|$cGst|$taxAmount|$taxPercentage"_s << 0 << 0
            << u"45.00(9.0%)|45.00(9.0%)|90.00|18.0%"_s;
        QTest::newRow("IGST whole")
            << taxedSale(u"IGST"_s) << u"$sGst|$cGst"_s << 0 << 0 << u"-|90.00(18.0%)"_s;
        QTest::newRow("no GST type")
            << taxedSale(std::nullopt) << u"$sGst|$cGst|$taxAmount|$taxPercentage"_s << 0 << 0
            << u"-|-|-|-"_s;
        QTest::newRow("no tax scheme")
            << taxedSale(u"LGST"_s, std::nullopt) << u"$sGst"_s << 0 << 0 << u"45.00(0.0%)"_s;
        QTest::newRow("a longer unknown placeholder keeps its tail")
            << taxedSale(u"LGST"_s) << u"$totalAmount_before_discount"_s << 0 << 0
            << u"1,000.00_before_discount"_s;
        QTest::newRow("literal text and blanks stay")
            << taxedSale(u"LGST"_s) << u" $quantity x $unitPrice = $totalAmount "_s << 0 << 0
            << u" 2.00 x 500.00 = 1,000.00 "_s;
        QTest::newRow("name, code, unit")
            << taxedSale(u"LGST"_s) << u"$itemName/$itemSku/$hsnSac/[$unitShortName]"_s << 0 << 0
            << u"Tea/TEA/0902/[]"_s;
    }

    void fillsSaleCells()
    {
        QFETCH(SaleModel, sale);
        QFETCH(QString, text);
        QFETCH(int, pageNo);
        QFETCH(int, perPage);
        QFETCH(QString, expected);
        QCOMPARE(TemplateHelper::getTableValue(text, sale, 0, *sale.itemLines,
                                               {.pageNo = pageNo, .perPageCount = perPage}),
                 expected);
    }

    void secondNameOnTheRightToLeftLine()
    {
        const SaleModel s = taxedSale(u"LGST"_s);
        QCOMPARE(TemplateHelper::getTableValue(u"$itemName"_s, s, 0, *s.itemLines,
                                               {.isArabicValue = true}),
                 QString());
    }

    void fillsFooters_data()
    {
        QTest::addColumn<SaleModel>("sale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("finalPage");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<bool>("showTax");
        QTest::addColumn<QString>("expected");

        QTest::newRow("page 2 total") << twentyLines() << u"$itemName|$quantity|$totalAmount"_s
                                      << false << 1 << false << u"Page 2 Total|10.00|1,550.00"_s;
        QTest::newRow("page tax columns total that page")
            << twentyLines() << u"$taxAmount|$unitMrp"_s << false << 0 << false
            << u"10.00|550.00"_s;
        QTest::newRow("final total with the bill discount")
            << twentyLines() << u"$itemName|$quantity|$discountAmount|$totalAmount"_s << true << 1
            << false << u"Total|20.00|5.00|2,095.00"_s;
        QTest::newRow("no tax block: the sale's taxable value, no split")
            << twentyLines() << u"$totalAmount_exc|$sGst|$cGst|[$taxPercentage]"_s << true << 0
            << false << u"2,000.00|0.00|0.00|[]"_s;
        QTest::newRow("tax rows: the final total")
            << twentyLines() << u"$totalAmount_exc"_s << true << 0 << true << u"2,095.00"_s;
        QTest::newRow("unit name after the quantity ends in a blank")
            << twentyLines() << u"$quantity $unitShortName"_s << true << 0 << false << u"20.00 "_s;
        QTest::newRow("no lines") << sale() << u"$quantity|$unitPrice"_s << true << 0 << false
                                  << u"0.00|0.00"_s;
    }

    void fillsFooters()
    {
        QFETCH(SaleModel, sale);
        QFETCH(QString, text);
        QFETCH(bool, finalPage);
        QFETCH(int, pageIndex);
        QFETCH(bool, showTax);
        QFETCH(QString, expected);
        QCOMPARE(TemplateHelper::getTotalValue(text, sale, finalPage, pageIndex, 10, showTax),
                 expected);
    }

    void splitsTheFooterTaxByTheTaxBlock()
    {
        SaleModel s = twentyLines();
        sale_model::TaxData tax;
        tax.taxTreatment = u"LGST"_s;
        tax.totalTaxAmount = 20.25;
        s.taxData = tax;
        QCOMPARE(TemplateHelper::getTotalValue(u"$sGst|$cGst|$taxAmount"_s, s, true, 0, 10, false),
                 u"10.13|10.13|20.25"_s);
    }

    void fillsTicketCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number, name and quantity")
            << u"$sNo. $itemName x $qty"_s << 0 << u"1. Tea x 2.0"_s;
        QTest::newRow("half a portion") << u"$qty"_s << 1 << u"0.5"_s;
        QTest::newRow("tenth item") << u"$sNo"_s << 9 << u"10"_s;
        QTest::newRow("no name, no quantity") << u"[$itemName][$qty]"_s << 2 << u"[][]"_s;
    }

    void fillsTicketCells()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QList<kot_model::OrderItem> items{orderItem(u"Tea"_s, 2), orderItem(u"Vada"_s, 0.5),
                                          kot_model::OrderItem()};
        while (items.size() < 10)
            items.append(orderItem(u"Dosa"_s, 1));
        QCOMPARE(TemplateHelper::getKotTableValue(text, index, items), expected);
    }
};

} // namespace table_values_test

using table_values_test::TestTemplateTableValues;

ORVANE_TEST_MAIN(TestTemplateTableValues)
#include "tst_template_table_values.moc"
