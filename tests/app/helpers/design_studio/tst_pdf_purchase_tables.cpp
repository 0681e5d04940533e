#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/template_values/purchase_table_value_helper.h"
#include "pdf_table_probe.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using design_studio::PdfTableHelper;
using TableValueHelper::getPurchaseTableValue;
using TableValueHelper::getTotalValuePurchase;

namespace pdf_purchase_tables_test {

using namespace pdf_table_probe;
using Node = TemplateWidgetModelV2;
using Line = purchase_model::ItemLine;

Line line(const QString &name, double qty, double exc, double inc, double itemTax,
          std::optional<double> rate = 18)
{
    Line l;
    ProductModel product;
    product.name = name;
    product.sku = u"SKU-"_s + name;
    product.taxId = u"1006"_s;
    UnitModel unit;
    unit.shortName = u"kg"_s;
    product.unit = unit;
    if (rate) {
        TaxSchemeModel scheme;
        scheme.value = *rate;
        product.taxScheme = scheme;
    }
    l.product = product;
    l.qty = qty;
    l.unitPrice = inc;
    l.unitPriceIncTax = inc;
    l.unitPriceExcTax = exc;
    l.unitMrp = inc + 5;
    l.itemTax = itemTax;
    return l;
}

PurchaseModel purchaseOf(QList<Line> lines, std::optional<QString> gstType = u"LGST"_s)
{
    PurchaseModel p;
    p.gstType = std::move(gstType);
    p.itemLines = std::move(lines);
    p.finalTotal = 2950;
    p.taxableValue = 2500;
    sale_model::TaxData tax;
    tax.totalTaxAmount = 450;
    p.taxData = tax;
    return p;
}

// `count` lines "Stock 1" ... of one unit at 100 (118 with tax).
PurchaseModel numbered(int count)
{
    QList<Line> lines;
    for (int i = 1; i <= count; ++i)
        lines.append(line(u"Stock %1"_s.arg(i), 1, 100, 118, 18));
    return purchaseOf(lines);
}

Node column(const QString &title, const QString &value, double width = 1)
{
    Node c;
    c.id = title;
    c.type = u"tbHead"_s;
    c.title = title;
    c.value = value;
    c.width = width;
    return c;
}

Node style(const QString &type)
{
    Node s;
    s.id = type;
    s.type = type;
    return s;
}

Node purchaseTable()
{
    Node t;
    t.id = u"t"_s;
    t.type = u"table"_s;
    t.children = QList<Node>{column(u"No"_s, u"$sNo"_s), column(u"Item"_s, u"$itemName"_s, 4),
                             column(u"Amount"_s, u"$totalAmount_exc"_s, 2)};
    return t;
}

QList<int> serials(const QString &page)
{
    QList<int> out;
    static const QRegularExpression row(u"^\\s*(\\d+)\\s+Stock \\d+"_s,
                                        QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(page); it.hasNext();)
        out.append(it.next().captured(1).toInt());
    return out;
}

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

class TestPdfPurchaseTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
    }

    // --- Cells and totals --------------------------------------------------------------------

    void cells_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::optional<QString>>("gstType");
        QTest::addColumn<QString>("cell");
        const std::optional<QString> lgst = u"LGST"_s, igst = u"IGST"_s, none;
        const std::optional<QString> vat = u"Domestic"_s;
        QTest::newRow("SGST half, one state") << u"$sGst"_s << lgst << u"4.5(9.0%)"_s;
        QTest::newRow("CGST half, one state") << u"$cGst"_s << lgst << u"4.5(9.0%)"_s;
        QTest::newRow("no SGST across states") << u"$sGst"_s << igst << u"-"_s;
        QTest::newRow("integrated under CGST") << u"$cGst"_s << igst << u"9.0(18.0%)"_s;
        QTest::newRow("VAT is not halved into GST") << u"$sGst $cGst"_s << vat << u"- -"_s;
        QTest::newRow("tax of the line") << u"$taxAmount"_s << lgst << u"18.00"_s;
        QTest::newRow("tax rate") << u"$taxPercentage"_s << lgst << u"18.0%"_s;
        QTest::newRow("no GST type: dashes")
            << u"$sGst|$cGst|$taxAmount|$taxPercentage"_s << none << u"-|-|-|-"_s;
        QTest::newRow("serial counts on from earlier pages") << u"$sNo."_s << lgst << u"24."_s;
        QTest::newRow("quantity in shortest form") << u"Qty: $quantity"_s << lgst << u"Qty: 2.0"_s;
        QTest::newRow("untaxed before taxed prices")
            << u"$unitPrice_exc/$unitPrice"_s << lgst << u"100.00/118.00"_s;
        QTest::newRow("untaxed before taxed amounts")
            << u"$totalAmount_exc/$totalAmount"_s << lgst << u"200.00/236.00"_s;
        QTest::newRow("codes and unit")
            << u"$hsnSac $itemSku $unitShortName"_s << lgst << u"1006 SKU-Rice kg"_s;
        QTest::newRow("sub-SKUs joined") << u"$itemSubSku"_s << lgst << u"A1,A2"_s;
        QTest::newRow("a key twice") << u"$quantity+$quantity"_s << lgst << u"2.0+2.0"_s;
        QTest::newRow("sale-only keys print empty")
            << u"[$unitPriceBeforeDiscount][$itemExpiryDate][$discountAmount]"_s << lgst
            << u"[][][]"_s;
    }

    void cells()
    {
        QFETCH(QString, value);
        QFETCH(std::optional<QString>, gstType);
        QFETCH(QString, cell);
        QList<Line> lines;
        for (int i = 0; i < 4; ++i)
            lines.append(line(u"Rice"_s, 2, 100, 118, 9));
        ProductVariationModel a, b;
        a.subSku = u"A1"_s;
        b.subSku = u"A2"_s;
        lines[3].variations = QList<ProductVariationModel>{a, b};
        // Row 4 of page 3 at 10 lines a page.
        QCOMPARE(getPurchaseTableValue(value, purchaseOf(lines, gstType), 3, lines, 2, 10), cell);
    }

    void rateWithoutScheme()
    {
        const QList<Line> lines{line(u"Salt"_s, 1, 10, 10, 0, std::nullopt)};
        const PurchaseModel purchase = purchaseOf(lines, u"IGST"_s);
        QCOMPARE(getPurchaseTableValue(u"$taxPercentage $cGst"_s, purchase, 0, lines),
                 u"0.0% 0.0(0.0%)"_s);
    }

    void totals_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isLastPage");
        QTest::addColumn<QString>("total");
        QTest::newRow("document quantity") << u"Qty: $quantity"_s << true << u"Qty: 5.00"_s;
        QTest::newRow("unit name blanked, blank kept")
            << u"$quantity $unitShortName"_s << true << u"5.00 "_s;
        QTest::newRow("document title") << u"$sNo$itemName"_s << true << u"Total"_s;
        QTest::newRow("page title") << u"$sNo$itemName"_s << false << u"Page 3 Total"_s;
        QTest::newRow("document untaxed total is the final total")
            << u"$totalAmount_exc"_s << true << u"2950.00"_s;
        // The untaxed page total sums untaxed amounts: 2 × 100 + 3 × 100.
        QTest::newRow("page untaxed total") << u"$totalAmount_exc"_s << false << u"500.00"_s;
        QTest::newRow("page total") << u"$totalAmount"_s << false << u"590.00"_s;
        QTest::newRow("taxed unit price summed over quantities")
            << u"$unitPrice"_s << false << u"590.00"_s;
        QTest::newRow("document taxable value") << u"$taxableValue"_s << true << u"2500.00"_s;
        QTest::newRow("page taxable value") << u"$taxableValue"_s << false << u"500.00"_s;
        QTest::newRow("document tax from the tax data") << u"$taxAmount"_s << true << u"450.00"_s;
        QTest::newRow("page tax over quantities") << u"$taxAmount"_s << false << u"90.00"_s;
        QTest::newRow("rate blanked") << u"[$taxPercentage]"_s << true << u"[]"_s;
    }

    void totals()
    {
        QFETCH(QString, value);
        QFETCH(bool, isLastPage);
        QFETCH(QString, total);
        // Page 3 at 2 lines a page holds the fifth and sixth lines, of 2 and 3 units.
        QList<Line> lines;
        for (int i = 0; i < 4; ++i)
            lines.append(line(u"Other"_s, 7, 1, 1, 1));
        lines.append(line(u"Rice"_s, 2, 100, 118, 18));
        lines.append(line(u"Dal"_s, 3, 100, 118, 18));
        PurchaseModel purchase = purchaseOf(lines);
        if (isLastPage)
            purchase.itemLines = QList<Line>{lines.at(4), lines.at(5)};
        QCOMPARE(getTotalValuePurchase(value, purchase, isLastPage, 2, 2), total);
    }

    // --- Item table --------------------------------------------------------------------------

    void pages_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<bool>("showTax");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<QString>("totalsTitle");
        QTest::addColumn<double>("middle"); // height of the middle row's blank cells
        QTest::newRow("first page")
            << u"A4"_s << 0 << 3 << false << range(1, 10) << u"Page 1 Total"_s << 100.0;
        QTest::newRow("last page of the document")
            << u"A4"_s << 2 << 3 << false << range(21, 23) << u"Total"_s << 30.0;
        QTest::newRow("summary pages follow")
            << u"A4"_s << 2 << 5 << false << range(21, 23) << u"Total"_s << 100.0;
        QTest::newRow("tax block keeps the filler height")
            << u"A4"_s << 2 << 5 << true << range(21, 23) << u"Total"_s << 30.0;
        QTest::newRow("roll lists every line")
            << u"Roll80"_s << 0 << 1 << false << range(1, 23) << u"Total"_s << 0.0;
        QTest::newRow("roll tax block keeps the filler height too")
            << u"Roll80"_s << 0 << 1 << true << range(1, 23) << u"Total"_s << 30.0;
    }

    void pages()
    {
        QFETCH(QString, format);
        QFETCH(int, pageNo);
        QFETCH(int, pageCount);
        QFETCH(bool, showTax);
        QFETCH(QList<int>, listed);
        QFETCH(QString, totalsTitle);
        QFETCH(double, middle);
        PurchaseModel purchase = numbered(23);
        sale_model::TaxLine cgst;
        cgst.title = u"CGST"_s;
        cgst.percentage = 9;
        cgst.amount = 90;
        purchase.taxData->taxLines = {cgst};
        Node node = purchaseTable();
        node.showTax = showTax;
        const bool roll = format == u"Roll80"_s;
        const auto table = PdfTableHelper::getProductTablePurchase(
            node, purchase, pageNo, 10, pageCount, format, 30, roll || pageNo == 2);
        const QStringList pages =
            pagesText({table}, roll ? pdf::PageFormat::roll80() : pdf::PageFormat::a4());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(serials(pages.at(0)), listed);
        const auto &rows = asTable(table)->rows;
        QCOMPARE(rows.size(), std::size_t(listed.size()) + 3);
        QCOMPARE(rowTexts(table, rows.size() - 1).at(1), totalsTitle);
        auto blankCell =
            std::dynamic_pointer_cast<pdf::Box>(rows.at(rows.size() - 2).cells.at(0).child);
        QVERIFY(blankCell);
        QCOMPARE(*blankCell->height, middle);
        QCOMPARE(pages.at(0).contains(u"CGST @9.0%"_s), showTax);
    }

    void taxBlock_data()
    {
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("cgst");
        QTest::addColumn<double>("freight");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("zero freight dropped")
            << 1000.0 << 90.0 << 0.0
            << QStringList{u"Sub Total (Exc. Tax)"_s, u"CGST @9.0%"_s, u"SGST @9.0%"_s,
                           u"Discount"_s, u"Round Off"_s}
            << QStringList{u"1000.00"_s, u"90.00"_s, u"90.00"_s, u"50.00"_s, u"-0.40"_s};
        QTest::newRow("zero tax line and zero taxable value dropped")
            << 0.0 << 0.0 << 12.5
            << QStringList{u"SGST @9.0%"_s, u"Freight Charges"_s, u"Discount"_s, u"Round Off"_s}
            << QStringList{u"90.00"_s, u"12.50"_s, u"50.00"_s, u"-0.40"_s};
    }

    void taxBlock()
    {
        QFETCH(double, taxable);
        QFETCH(double, cgst);
        QFETCH(double, freight);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, amounts);
        PurchaseModel purchase = numbered(2);
        purchase.taxableValue = taxable;
        purchase.freightCharges = freight;
        purchase.discount = 50;
        purchase.roundOffAmount = -0.4;
        sale_model::TaxLine c, s;
        c.title = u"CGST"_s;
        c.percentage = 9;
        c.amount = cgst;
        s.title = u"SGST"_s;
        s.percentage = 9;
        s.amount = 90;
        purchase.taxData->taxLines = {c, s};
        Node node = purchaseTable();
        node.showTax = true;
        const auto table =
            PdfTableHelper::getProductTablePurchase(node, purchase, 0, 10, 1, u"A4"_s, 0, true);
        const QStringList block = rowTexts(table, 3);
        QCOMPARE(block.at(1), titles.join(u'|'));
        QCOMPARE(block.at(2), amounts.join(u'|'));
        QCOMPARE(block.at(0), QString());
        QVERIFY(QRegularExpression(u"Round Off\\s+-0\\.40"_s)
                    .match(pagesText({table}).at(0))
                    .hasMatch());
    }

    // The name cell of a variable product lists the values of its own line's variations; an
    // item style marked Arabic repeats every other cell but the serial right to left.
    void nameAndCopies()
    {
        PurchaseModel purchase = numbered(12);
        Line &shirt = (*purchase.itemLines)[11];
        shirt.product->isVariable = true;
        const auto variation = [](const QString &first, const QString &second) {
            ProductVariationModel v;
            product_variation_model::Variation a, b;
            a.value = first;
            b.value = second;
            v.variation1 = a;
            v.variation2 = b;
            return v;
        };
        shirt.variations = QList<ProductVariationModel>{variation(u"Red"_s, u"XL"_s),
                                                        variation(u"Blue"_s, u"L"_s)};
        Node item = style(u"itemStyle"_s);
        item.isArabic = true;
        Node node = purchaseTable();
        node.tableStyles = QList<Node>{style(u"headerStyle"_s), item, style(u"footerStyle"_s)};
        const auto table =
            PdfTableHelper::getProductTablePurchase(node, purchase, 1, 10, 2, u"A4"_s, 0, true);
        QCOMPARE(rowTexts(table, 1), (QStringList{u"11"_s, u"Stock 11"_s, u"100.00|100.00"_s}));
        QCOMPARE(rowTexts(table, 2),
                 (QStringList{u"12"_s, u"Stock 12|Red XL ,|Blue L ,"_s, u"100.00|100.00"_s}));
        QVERIFY(pagesText({table}).at(0).contains(u"Red XL ,"_s));
    }

    void stylesAndFooter()
    {
        Node item = style(u"itemStyle"_s);
        item.tableItemColorMode = u"Odd Row"_s;
        item.tableItemBgColor = u"0xFFFF0000"_s;
        item.tableItemBgColor2 = u"0xFF808080"_s;
        Node node = purchaseTable();
        node.tableStyles = QList<Node>{style(u"headerStyle"_s), item, style(u"footerStyle"_s)};
        node.showTableFooter = false;
        const auto table = asTable(PdfTableHelper::getProductTablePurchase(
            node, numbered(13), 1, 10, 2, u"A4"_s, 0, true));
        QCOMPARE(table->rows.at(1).decoration.fill, QColor(Qt::red));
        QCOMPARE(table->rows.at(2).decoration.fill, QColor(128, 128, 128));
        QCOMPARE(table->rows.at(3).decoration.fill, QColor(Qt::red));
        QCOMPARE(table->rows.front().decoration.fill, QColor(Qt::white));
        QVERIFY(table->lines);
        QCOMPARE(rowHeights(table).back(), 0.0);
        QVERIFY(!pagesText({table}).at(0).contains(u"Total"_s));
    }
};

} // namespace pdf_purchase_tables_test

using pdf_purchase_tables_test::TestPdfPurchaseTables;

ORVANE_TEST_MAIN(TestPdfPurchaseTables)
#include "tst_pdf_purchase_tables.moc"
