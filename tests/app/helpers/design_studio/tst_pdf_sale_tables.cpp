#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/template_helper/template_test_support.h"
#include "pdf_table_probe.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using design_studio::PdfTableHelper;

namespace pdf_sale_tables_test {

using namespace pdf_table_probe;
using namespace template_test;
using Node = TemplateWidgetModelV2;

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

// No, Item, Amount (1 : 4 : 2).
Node saleTable()
{
    Node t;
    t.id = u"t"_s;
    t.type = u"table"_s;
    t.children = QList<Node>{column(u"No"_s, u"$sNo"_s), column(u"Item"_s, u"$itemName"_s, 4),
                             column(u"Amount"_s, u"$totalAmount"_s, 2)};
    return t;
}

Node withStyles(Node table, const Node &header, const Node &item, const Node &footer)
{
    table.tableStyles = QList<Node>{header, item, footer};
    return table;
}

// `count` lines "Item 1" ... of one unit at 10 each; LGST with one 9 % pair of tax lines.
SaleModel saleOf(int count)
{
    QList<sale_model::ItemLine> lines;
    for (int i = 1; i <= count; ++i)
        lines.append(saleLine(u"Item %1"_s.arg(i), 1, 10));
    SaleModel s = sale(std::move(lines));
    s.gstType = u"LGST"_s;
    s.taxableValue = 1000;
    sale_model::TaxData tax;
    sale_model::TaxLine c, g;
    c.title = u"CGST"_s;
    c.percentage = 9;
    c.amount = 90;
    g.title = u"SGST"_s;
    g.percentage = 9;
    g.amount = 90;
    tax.taxLines = {c, g};
    s.taxData = tax;
    return s;
}

// The serial numbers of the item rows on a page read back from the PDF ("11  Item 11 ...").
QList<int> serials(const QString &page)
{
    QList<int> out;
    static const QRegularExpression row(u"^\\s*(\\d+)\\s+Item \\d+"_s,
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

pdf::PageFormat formatOf(const QString &name)
{
    return name == u"Roll80"_s ? pdf::PageFormat::roll80() : pdf::PageFormat::a4();
}

// The item rows of a table: every row between the header and the last three (middle,
// round-off and totals).
std::vector<pdf::TableRow> itemRows(const pdf::ElementPtr &element)
{
    const auto &rows = asTable(element)->rows;
    return {rows.begin() + 1, rows.end() - 3};
}

class TestPdfSaleTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
    }

    // --- Item table: which lines, which rows ---------------------------------------------------

    void pages_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<int>("hiddenAt"); // position of a hidden line, -1 for none
        QTest::addColumn<bool>("isLastPage");
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<QString>("totalsTitle");
        QTest::addColumn<bool>("taxBlock");

        QTest::newRow("A4 first page")
            << u"A4"_s << 0 << -1 << false << range(1, 10) << u"Page 1 Total"_s << false;
        QTest::newRow("A4 last page carries the tax block")
            << u"A4"_s << 2 << -1 << true << range(21, 23) << u"Total"_s << true;
        QTest::newRow("hidden line left out of page 1")
            << u"A4"_s << 0 << 3 << false << range(1, 9) << u"Page 1 Total"_s << false;
        QTest::newRow("page 2 counts on past the hidden line")
            << u"A4"_s << 1 << 3 << false << range(11, 20) << u"Page 2 Total"_s << false;
        QTest::newRow("Roll80 lists every line, hidden too")
            << u"Roll80"_s << 0 << 3 << true << range(1, 23) << u"Total"_s << true;
    }

    void pages()
    {
        QFETCH(QString, format);
        QFETCH(int, pageNo);
        QFETCH(int, hiddenAt);
        QFETCH(bool, isLastPage);
        QFETCH(QList<int>, listed);
        QFETCH(QString, totalsTitle);
        QFETCH(bool, taxBlock);
        SaleModel sale = saleOf(23);
        if (hiddenAt >= 0)
            (*sale.itemLines)[hiddenAt].isHidden = true;
        Node node = saleTable();
        node.showTax = true;
        const auto table =
            PdfTableHelper::getProductTable(node, sale, pageNo, 10, 3, format, 40, isLastPage);

        const QStringList pages = pagesText({table}, formatOf(format));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(serials(pages.at(0)), listed);
        if (hiddenAt >= 0)
            QCOMPARE(pages.at(0).contains(u"Item 4 "_s), format == u"Roll80"_s);

        const auto &rows = asTable(table)->rows;
        QCOMPARE(rowTexts(table, 0), (QStringList{u"No"_s, u"Item"_s, u"Amount"_s}));
        QCOMPARE(rowTexts(table, rows.size() - 1).at(1), totalsTitle);
        const QStringList middle = rowTexts(table, rows.size() - 3);
        if (taxBlock) {
            QCOMPARE(middle.at(1), u"Sub Total (Exc. Tax)|CGST @9.0%|SGST @9.0%"_s);
            QCOMPARE(middle.at(2), u"1000.00|90.00|90.00"_s);
            QVERIFY(pages.at(0).contains(u"Sub Total (Exc. Tax)"_s));
        } else {
            QCOMPARE(middle, (QStringList{QString(), QString(), QString()}));
        }
    }

    // The middle row pads the page: 100 points on pages before the last of the document, the
    // renderer's filler height on the last, nothing on a roll; the tax block keeps the filler
    // height in its other columns on pages.
    void middleRowHeight_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<bool>("showTax");
        QTest::addColumn<std::optional<QString>>("gstType");
        QTest::addColumn<double>("height");
        QTest::newRow("before the last page")
            << u"A4"_s << 0 << 3 << false << std::optional(u"LGST"_s) << 100.0;
        QTest::newRow("last item page, summary pages follow")
            << u"A4"_s << 2 << 5 << false << std::optional(u"LGST"_s) << 100.0;
        QTest::newRow("last page of the document")
            << u"A4"_s << 2 << 3 << false << std::optional(u"LGST"_s) << 40.0;
        QTest::newRow("roll") << u"Roll80"_s << 0 << 1 << false << std::optional(u"LGST"_s) << 0.0;
        QTest::newRow("tax block on a page")
            << u"A4"_s << 2 << 3 << true << std::optional(u"LGST"_s) << 40.0;
        QTest::newRow("no GST type: filler, no tax block")
            << u"A4"_s << 2 << 3 << true << std::optional(QString()) << 40.0;
    }

    void middleRowHeight()
    {
        QFETCH(QString, format);
        QFETCH(int, pageNo);
        QFETCH(int, pageCount);
        QFETCH(bool, showTax);
        QFETCH(std::optional<QString>, gstType);
        QFETCH(double, height);
        SaleModel sale = saleOf(23);
        sale.gstType = gstType;
        Node node = saleTable();
        node.showTax = showTax;
        const auto table = PdfTableHelper::getProductTable(node, sale, pageNo, 10, pageCount,
                                                           format, 40, pageNo == 2);
        const std::vector<double> heights = rowHeights(table);
        QVERIFY(heights.at(heights.size() - 3) >= height);
        if (!showTax || gstType->isEmpty())
            QCOMPARE(heights.at(heights.size() - 3), height);
        QCOMPARE(texts(table).contains(u"Sub Total (Exc. Tax)"_s), showTax && !gstType->isEmpty());
    }

    void roundOff_data()
    {
        QTest::addColumn<double>("roundOff");
        QTest::addColumn<int>("pageNo");
        QTest::newRow("first of three pages") << 0.4 << 0;
        QTest::newRow("middle page") << 0.4 << 1;
        QTest::newRow("last page") << 0.4 << 2;
        QTest::newRow("negative") << -0.3 << 2;
        QTest::newRow("none") << 0.0 << 2;
    }

    void roundOff()
    {
        QFETCH(double, roundOff);
        QFETCH(int, pageNo);
        SaleModel sale = saleOf(25);
        sale.roundOffAmount = roundOff;
        const auto table = PdfTableHelper::getProductTable(saleTable(), sale, pageNo, 10, 3,
                                                           u"A4"_s, 0, pageNo == 2);
        const std::size_t row = asTable(table)->rows.size() - 2;
        const QString page = pagesText({table}).at(0);
        if (roundOff == 0) {
            QCOMPARE(rowTexts(table, row), (QStringList{QString(), QString(), QString()}));
            QCOMPARE(rowHeights(table).at(row), 0.0);
            QVERIFY(!page.contains(u"Round off"_s));
        } else {
            const QString amount = roundOff > 0 ? u"0.40"_s : u"-0.30"_s;
            QCOMPARE(rowTexts(table, row), (QStringList{QString(), u"Round off"_s, amount}));
            QVERIFY2(QRegularExpression(u"Round off\\s+"_s + QRegularExpression::escape(amount))
                         .match(page)
                         .hasMatch(),
                     qPrintable(page));
        }
    }

    // --- Item table: the name cell -----------------------------------------------------------

    void nameCell_data()
    {
        QTest::addColumn<bool>("narration");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QStringList>("first");  // the line's first row
        QTest::addColumn<QStringList>("values"); // its values row in name-separate mode
        QTest::newRow("variation only")
            << false << false << QStringList{u"1"_s, u"Shirt|Size: XL"_s, u"10.00"_s}
            << QStringList{};
        QTest::newRow("narration adds expiry and note")
            << true << false
            << QStringList{u"1"_s, u"Shirt|Size: XL|Expiry Date: 05-03-2027|gift wrap"_s,
                           u"10.00"_s}
            << QStringList{};
        QTest::newRow("name row and values row, no expiry")
            << true << true << QStringList{QString(), u"Shirt|Size: XL|gift wrap"_s, QString()}
            << QStringList{u"1"_s, QString(), u"10.00"_s};
    }

    void nameCell()
    {
        QFETCH(bool, narration);
        QFETCH(bool, separate);
        QFETCH(QStringList, first);
        QFETCH(QStringList, values);
        SaleModel sale = saleOf(0);
        sale_model::ItemLine line = saleLine(u"Shirt"_s, 1, 10);
        line.product->isVariable = true;
        VariationModel size;
        size.name = u"Size"_s;
        product_variation_model::Variation xl;
        xl.id = size;
        xl.value = u"XL"_s;
        product_variation_model::Variation untyped; // no type: no line
        untyped.value = u"Red"_s;
        ProductVariationModel variation;
        variation.variation1 = xl;
        variation.variation2 = untyped;
        variation.expiresOn = localTime(2027, 3, 5);
        line.variationId = variation;
        line.sellLineNote = u"gift wrap"_s;
        sale.itemLines = QList<sale_model::ItemLine>{line};
        Node item = style(u"itemStyle"_s);
        item.showNarration = narration;
        item.tableItemNameIsSeparate = separate;
        const Node node =
            withStyles(saleTable(), style(u"headerStyle"_s), item, style(u"footerStyle"_s));
        const auto table = PdfTableHelper::getProductTable(node, sale, 0, 10, 1, u"A4"_s, 0, true);
        QCOMPARE(rowTexts(table, 1), first);
        if (separate) {
            QCOMPARE(asTable(table)->rows.size(), std::size_t(1 + 2 + 3));
            QCOMPARE(rowTexts(table, 2), values);
        } else {
            QCOMPARE(asTable(table)->rows.size(), std::size_t(1 + 1 + 3));
        }
        QVERIFY(pagesText({table}).at(0).contains(u"Size: XL"_s));
    }

    // An item style marked Arabic repeats cells right to left: the name cell shows the
    // product's second name; in name-separate mode neither the name nor the serial is repeated.
    void rightToLeftCopies_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("normal") << false
                                << QStringList{u"1|1"_s, u"Tea|\u0634\u0627\u064a"_s,
                                               u"10.00|10.00"_s};
        QTest::newRow("name on its own row")
            << true << QStringList{QString(), u"Tea"_s, u"10.00"_s};
    }

    void rightToLeftCopies()
    {
        QFETCH(bool, separate);
        QFETCH(QStringList, first);
        SaleModel sale = saleOf(0);
        sale_model::ItemLine line = saleLine(u"Tea"_s, 1, 10);
        line.product->name2 = u"\u0634\u0627\u064a"_s;
        sale.itemLines = QList<sale_model::ItemLine>{line};
        Node item = style(u"itemStyle"_s);
        item.isArabic = true;
        item.tableItemNameIsSeparate = separate;
        const Node node =
            withStyles(saleTable(), style(u"headerStyle"_s), item, style(u"footerStyle"_s));
        const auto table = PdfTableHelper::getProductTable(node, sale, 0, 10, 1, u"A4"_s, 0, true);
        QCOMPARE(rowTexts(table, 1), first);
        bool rightToLeft = false;
        for (const auto &cell : asTable(table)->rows.at(1).cells)
            if (auto stack = std::dynamic_pointer_cast<pdf::Flex>(cell.child))
                for (const auto &child : stack->children)
                    if (auto text = std::dynamic_pointer_cast<pdf::Text>(child))
                        rightToLeft |= text->direction == Qt::RightToLeft && !text->text.isEmpty();
        QVERIFY(rightToLeft);
    }

    // --- Item table: styles ------------------------------------------------------------------

    void rowColours_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QList<QColor>>("fills");
        const QColor red(255, 0, 0), grey(128, 128, 128);
        QTest::newRow("All Row") << u"All Row"_s << false << QList<QColor>{red, red, red};
        QTest::newRow("Odd Row") << u"Odd Row"_s << false << QList<QColor>{red, grey, red};
        QTest::newRow("Even Row") << u"Even Row"_s << false << QList<QColor>{grey, red, grey};
        QTest::newRow("unknown mode: all rows")
            << u"Every"_s << false << QList<QColor>{red, red, red};
        QTest::newRow("name-separate: both rows of a line alike")
            << u"Even Row"_s << true << QList<QColor>{grey, grey, red, red, grey, grey};
    }

    void rowColours()
    {
        QFETCH(QString, mode);
        QFETCH(bool, separate);
        QFETCH(QList<QColor>, fills);
        Node item = style(u"itemStyle"_s);
        item.tableItemBgColor = u"0xFFFF0000"_s;
        item.tableItemBgColor2 = u"0xFF808080"_s;
        item.tableItemColorMode = mode;
        item.tableItemNameIsSeparate = separate;
        const Node node =
            withStyles(saleTable(), style(u"headerStyle"_s), item, style(u"footerStyle"_s));
        // Page 2 of 8 lines at 5 a page holds three: the row count starts again at 1.
        const auto table =
            PdfTableHelper::getProductTable(node, saleOf(8), 1, 5, 2, u"A4"_s, 0, true);
        QList<QColor> seen;
        for (const pdf::TableRow &row : itemRows(table))
            seen.append(row.decoration.fill);
        QCOMPARE(seen, fills);
    }

    // A table node without styles: black 10-point texts, white header and totals rows,
    // transparent item rows, no row frames; the grid unless `showTableBorder` is false.
    void defaults_data()
    {
        QTest::addColumn<std::optional<bool>>("showTableBorder");
        QTest::addColumn<bool>("grid");
        QTest::newRow("border flag absent") << std::optional<bool>() << true;
        QTest::newRow("border flag true") << std::optional(true) << true;
        QTest::newRow("border flag false") << std::optional(false) << false;
    }

    void defaults()
    {
        QFETCH(std::optional<bool>, showTableBorder);
        QFETCH(bool, grid);
        Node node = saleTable();
        node.showTableBorder = showTableBorder;
        const auto table =
            asTable(PdfTableHelper::getProductTable(node, saleOf(2), 0, 10, 1, u"A4"_s, 0, true));
        QCOMPARE(table->lines.has_value(), grid);
        if (grid) {
            QCOMPARE(table->lines->width, 1.0);
            QCOMPARE(table->lines->color, QColor(Qt::black));
        }
        QCOMPARE(table->rows.front().decoration.fill, QColor(Qt::white));
        QCOMPARE(table->rows.back().decoration.fill, QColor(Qt::white));
        QCOMPARE(table->rows.at(1).decoration.fill.alpha(), 0);
        for (const pdf::TableRow &row : table->rows)
            QVERIFY(!row.decoration.left && !row.decoration.top && !row.decoration.right &&
                    !row.decoration.bottom);
        auto header = std::dynamic_pointer_cast<pdf::Flex>(table->rows.front().cells.at(1).child);
        auto title = std::dynamic_pointer_cast<pdf::Text>(header->children.at(0));
        QCOMPARE(title->style.size, 10.0);
        QCOMPARE(title->style.color, QColor(Qt::black));
        QVERIFY(!title->style.bold);
    }

    // A style's border flags frame its row in its own colour and width; the node's colour and
    // width draw the grid.
    void frames()
    {
        Node header = style(u"headerStyle"_s);
        header.topBorder = true;
        header.bottomBorder = true;
        header.tableHeaderBorderColor = u"0xFF0000FF"_s;
        header.boarderWidth = 2;
        header.tableHeaderBgColor = u"0xFFEEEEEE"_s;
        Node item = style(u"itemStyle"_s);
        item.leftBorder = true;
        item.tableItemBorderColor = u"0xFF00FF00"_s;
        Node footer = style(u"footerStyle"_s);
        footer.rightBorder = true;
        footer.tableFooterBgColor = u"0x00FFFFFF"_s;
        Node node = withStyles(saleTable(), header, item, footer);
        node.borderColor = u"0xFF112233"_s;
        node.boarderWidth = 0.5;
        const auto table =
            asTable(PdfTableHelper::getProductTable(node, saleOf(1), 0, 10, 1, u"A4"_s, 0, true));
        const pdf::Decoration &top = table->rows.front().decoration;
        QCOMPARE(top.fill, QColor(0xEE, 0xEE, 0xEE));
        QVERIFY(top.top && top.bottom && !top.left && !top.right);
        QCOMPARE(top.top->color, QColor(Qt::blue));
        QCOMPARE(top.top->width, 2.0);
        const pdf::Decoration &line = table->rows.at(1).decoration;
        QVERIFY(line.left && !line.top && !line.right && !line.bottom);
        QCOMPARE(line.left->color, QColor(Qt::green));
        QCOMPARE(line.left->width, 1.0);
        const pdf::Decoration &totals = table->rows.back().decoration;
        QVERIFY(totals.right && !totals.left);
        QCOMPARE(totals.fill.alpha(), 0);
        QCOMPARE(table->lines->color, QColor(0x11, 0x22, 0x33));
        QCOMPARE(table->lines->width, 0.5);
        QCOMPARE(table->columnWidths.at(1).value, 4.0);
    }

    void hiddenFooter()
    {
        Node node = saleTable();
        node.showTableFooter = false;
        const auto table =
            PdfTableHelper::getProductTable(node, saleOf(3), 0, 10, 1, u"A4"_s, 0, true);
        QCOMPARE(rowHeights(table).back(), 0.0);
        QVERIFY(!pagesText({table}).at(0).contains(u"Total"_s));
    }
};

} // namespace pdf_sale_tables_test

using pdf_sale_tables_test::TestPdfSaleTables;

ORVANE_TEST_MAIN(TestPdfSaleTables)
#include "tst_pdf_sale_tables.moc"
