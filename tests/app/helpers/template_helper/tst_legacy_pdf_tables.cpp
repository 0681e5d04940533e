#include "../design_studio/pdf_table_probe.h"
#include "app/helpers/template_helper/gst_summary.h"
#include "app/helpers/template_helper/main_alignment.h"
#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include <QRegularExpression>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace legacy_tables_test {

using namespace template_test;
using Node = TemplateWidgetModel;
using pdf_table_probe::collect;
using pdf_table_probe::pagesText;
using pdf_table_probe::rowTexts;
using pdf_table_probe::texts;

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

Node tableNode(QList<Node> columns)
{
    Node t;
    t.id = u"t"_s;
    t.type = u"table"_s;
    t.children = std::move(columns);
    t.fullWidth = true;
    t.fullHeight = true;
    return t;
}

Node saleTable()
{
    return tableNode({column(u"No"_s, u"$sNo"_s), column(u"Item"_s, u"$itemName"_s, 4),
                      column(u"Amount"_s, u"$totalAmount"_s, 2)});
}

SaleModel saleOf(int count)
{
    QList<sale_model::ItemLine> lines;
    for (int i = 1; i <= count; ++i)
        lines.append(saleLine(u"Item %1"_s.arg(i), 1, 10));
    return sale(std::move(lines));
}

purchase_model::ItemLine purchaseLine(int n, double tax)
{
    purchase_model::ItemLine line;
    ProductModel product;
    product.name = u"Stock %1"_s.arg(n);
    TaxSchemeModel scheme;
    scheme.value = 18;
    product.taxScheme = scheme;
    line.product = product;
    line.qty = 1;
    line.unitPrice = 100 * n;
    line.unitPriceIncTax = 100 * n;
    line.unitPriceExcTax = 100 * n;
    line.itemTax = tax;
    return line;
}

PurchaseModel purchaseOf(int count, const std::optional<QString> &gstType)
{
    PurchaseModel p;
    p.gstType = gstType;
    p.finalTotal = 32500;
    p.roundOffAmount = 0;
    QList<purchase_model::ItemLine> lines;
    for (int i = 1; i <= count; ++i)
        lines.append(purchaseLine(i, 90));
    p.itemLines = lines;
    sale_model::TaxData tax;
    sale_model::TaxIdSummary entry;
    entry.taxId = u"0902"_s;
    entry.taxPercentage = 18;
    entry.taxAmount = 90;
    tax.taxIdSummary = {entry};
    p.taxData = tax;
    return p;
}

sale_model::TaxIdSummary summary(const QString &code, std::optional<double> rate, double taxable,
                                 double tax)
{
    sale_model::TaxIdSummary e;
    e.taxId = code;
    e.taxPercentage = rate;
    e.taxableAmount = taxable;
    e.taxAmount = tax;
    return e;
}

sale_model::TaxData taxData(QList<sale_model::TaxIdSummary> entries, const QString &treatment)
{
    sale_model::TaxData t;
    t.taxIdSummary = std::move(entries);
    t.taxTreatment = treatment;
    double taxable = 0, tax = 0;
    for (const auto &e : t.taxIdSummary) {
        taxable += e.taxableAmount.value_or(0);
        tax += e.taxAmount.value_or(0);
    }
    t.totalTaxableAmount = taxable;
    t.totalTaxAmount = tax;
    return t;
}

AccountModel account(const QString &id, const QString &name, const QString &type = {})
{
    AccountModel a;
    a.id = id;
    a.name = name;
    if (!type.isEmpty())
        a.type = type;
    return a;
}

TransactionModel voucherLine(const QString &type, const AccountModel &from, const AccountModel &to,
                             double amount, const QString &narration = {})
{
    TransactionModel t;
    t.type = type;
    t.from = from;
    t.to = to;
    t.amount = amount;
    if (!narration.isEmpty())
        t.narration = narration;
    return t;
}

// Serial numbers of the item rows a page prints ("11  Item 11 ...").
QList<int> serials(const QString &page)
{
    QList<int> out;
    static const QRegularExpression row(u"^\\s*(\\d+)\\s+(Item|Stock) \\d+"_s,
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

class TestLegacyPdfTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
    }

    // --- Invoice product table ---------------------------------------------------------------

    void invoicePagesOfTen()
    {
        TemplateSession session;
        const SaleModel sale = saleOf(25);
        std::vector<pdf::ElementPtr> tables;
        tables.reserve(3);
        for (int page = 0; page < 3; ++page)
            tables.push_back(TemplateHelper::getProductTableV2(saleTable(), sale, page, 10, 3,
                                                               u"A4"_s, 23 * (10 - 25), page == 2));
        // Page 2's spacer holds the footer 100 points down.
        auto second = std::dynamic_pointer_cast<pdf::Table>(tables.at(1));
        auto spacer = std::dynamic_pointer_cast<pdf::Box>(second->rows.at(11).cells.at(0).child);
        QVERIFY(spacer);
        QCOMPARE(spacer->height, 100.0);
        auto last = std::dynamic_pointer_cast<pdf::Table>(tables.at(2));
        auto filler = std::dynamic_pointer_cast<pdf::Box>(last->rows.at(6).cells.at(0).child);
        QCOMPARE(filler->height, 0.0); // more lines than a page holds: no height

        const QStringList pages = pagesText(tables);
        QCOMPARE(pages.size(), 3);
        QCOMPARE(serials(pages.at(1)), range(11, 20));
        QVERIFY(pages.at(1).contains(u"Page 2 Total"_s));
        QCOMPARE(serials(pages.at(2)), range(21, 25));
        QVERIFY(pages.at(2).contains(u"Total"_s));
        QVERIFY(!pages.at(2).contains(u"Page 3 Total"_s));
        QVERIFY(pages.at(2).contains(u"6,800.00"_s));
    }

    void invoiceOnRollAndHiddenLines_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<int>>("listed");
        QTest::newRow("Roll80 lists all, hidden too") << u"Roll80"_s << range(1, 25);
        // Position 3 is hidden: the serial numbers count the lines listed.
        QTest::newRow("A4 leaves the hidden line out") << u"A4"_s << range(1, 9);
    }

    void invoiceOnRollAndHiddenLines()
    {
        QFETCH(QString, format);
        QFETCH(QList<int>, listed);
        TemplateSession session;
        SaleModel sale = saleOf(25);
        (*sale.itemLines)[2].isHidden = true;
        const auto table =
            TemplateHelper::getProductTableV2(saleTable(), sale, 0, 10, 3, format, 0, false);
        const QStringList pages = pagesText(
            {table}, format == u"Roll80"_s ? pdf::PageFormat::roll80() : pdf::PageFormat::a4());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(serials(pages.at(0)), listed);
        QCOMPARE(pages.at(0).contains(u"Item 3 "_s), format == u"Roll80"_s);
    }

    void invoiceRoundOffOnEveryPage()
    {
        TemplateSession session;
        SaleModel sale = saleOf(15);
        sale.roundOffAmount = 0.4;
        const QStringList pages = pagesText(
            {TemplateHelper::getProductTableV2(saleTable(), sale, 0, 10, 2, u"A4"_s, 0, false),
             TemplateHelper::getProductTableV2(saleTable(), sale, 1, 10, 2, u"A4"_s, 0, true)});
        QCOMPARE(pages.size(), 2);
        for (const QString &page : pages)
            QVERIFY(QRegularExpression(u"Round off\\s+0\\.40"_s).match(page).hasMatch());
    }

    // The tax lines stand beside their amounts in the "$totalAmount" column; with HSN pages after
    // the items (page count 4) the last item page still totals the whole sale.
    void invoiceTaxRows_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::newRow("items end the document") << 2;
        QTest::newRow("HSN pages follow") << 4;
    }

    void invoiceTaxRows()
    {
        QFETCH(int, pageCount);
        TemplateSession session;
        SaleModel sale = saleOf(12);
        sale.gstType = u"LGST"_s;
        sale.taxableValue = 1000;
        sale_model::TaxData tax;
        tax.taxTreatment = u"LGST"_s;
        sale_model::TaxLine c, s;
        c.title = u"CGST"_s;
        c.percentage = 9;
        c.amount = 45;
        s.title = u"SGST"_s;
        s.percentage = 9;
        s.amount = 45;
        tax.taxLines = {c, s};
        sale.taxData = tax;
        Node node = saleTable();
        node.bottomBorder = true;
        const auto table =
            TemplateHelper::getProductTableV2(node, sale, 1, 10, pageCount, u"A4"_s, 0, true);
        const QStringList taxRow = rowTexts(table, 3);
        QCOMPARE(taxRow.at(1), u"Sub Total (Exc. Tax)|CGST @9.0%|SGST @9.0%"_s);
        QCOMPARE(taxRow.at(2), u"1,000.00|45.00|45.00"_s);
        const QStringList pages = pagesText({table});
        QVERIFY(pages.at(0).contains(u"6,800.00"_s));
        QVERIFY(!pages.at(0).contains(u"Page 2 Total"_s));
        // Earlier pages carry no tax lines.
        const auto first =
            TemplateHelper::getProductTableV2(node, sale, 0, 10, pageCount, u"A4"_s, 0, false);
        QVERIFY(!texts(first).contains(u"Sub Total (Exc. Tax)"_s));
    }

    // A variable product's name cell lists its variation values and note; an item style written
    // right to left repeats every cell but the serial number, the name in its second language.
    void invoiceNameCell()
    {
        TemplateSession session;
        SaleModel sale = saleOf(12);
        sale_model::ItemLine &line = (*sale.itemLines)[10];
        line.product->isVariable = true;
        line.product->name2 = u"\u0634\u0627\u064a"_s;
        VariationModel size;
        size.name = u"Size"_s;
        product_variation_model::Variation large;
        large.id = size;
        large.value = u"XL"_s;
        ProductVariationModel variation;
        variation.variation2 = large;
        line.variationId = variation;
        line.sellLineNote = u"gift wrap"_s;
        Node node = saleTable();
        Node item = style(u"itemStyle"_s);
        item.isArabic = true;
        node.tableStyles = {style(u"headerStyle"_s), item, style(u"footerStyle"_s)};
        const auto table =
            TemplateHelper::getProductTableV2(node, sale, 1, 10, 2, u"A4"_s, 0, true);
        QCOMPARE(rowTexts(table, 1),
                 (QStringList{u"11"_s, u"Item 11|\u0634\u0627\u064a|Size: XL|gift wrap"_s,
                              u"10.00|10.00"_s}));
        QVERIFY(pagesText({table}).at(0).contains(u"Size: XL"_s));
    }

    void invoiceStylesAndFailures()
    {
        TemplateSession session;
        Node node = saleTable();
        node.tableStyles = {style(u"headerStyle"_s), style(u"itemStyle"_s)};
        QVERIFY_THROWS_EXCEPTION(TemplateError, TemplateHelper::getProductTableV2(
                                                    node, saleOf(1), 0, 10, 1, u"A4"_s, 0, true));
        node = saleTable();
        node.children[1].width.reset();
        QVERIFY_THROWS_EXCEPTION(TemplateError, TemplateHelper::getProductTableV2(
                                                    node, saleOf(1), 0, 10, 1, u"A4"_s, 0, true));
        // Lines per page 0 reads as 10.
        const auto table =
            TemplateHelper::getProductTableV2(saleTable(), saleOf(25), 1, 0, 3, u"A4"_s, 0, false);
        QCOMPARE(rowTexts(table, 1).at(0), u"11"_s);
    }

    // --- HSN tax tables ----------------------------------------------------------------------

    void hsnCells_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<bool>("intraState");
        QTest::addColumn<QStringList>("row"); // the first body row
        QTest::addColumn<QStringList>("total");
        QTest::newRow("sale, one state")
            << false << true << QStringList{u"0902"_s,  u"1,234.50"_s, u"9.0%"_s, u"45.00"_s,
                                            u"9.00%"_s, u"45.00"_s,    u"90.00"_s}
            << QStringList{u"Total "_s, u"1,234.50"_s, QString(), u"45.00"_s,
                           QString(),   u"45.00"_s,    u"90.00"_s};
        QTest::newRow("sale, other state")
            << false << false
            << QStringList{u"0902"_s, u"1,234.50"_s, u"18.0%"_s, u"90.00"_s, u"90.00"_s}
            << QStringList{u"Total "_s, u"1,234.50"_s, QString(), u"90.00"_s, u"90.00"_s};
        QTest::newRow("purchase, one state")
            << true << true << QStringList{u"0902"_s,  u"1234.50"_s, u"9.0%"_s, u"45.00"_s,
                                           u"9.00%"_s, u"45.00"_s,   u"90.00"_s}
            << QStringList{u"Total"_s, u"1234.50"_s, QString(), u"45.00"_s,
                           QString(),  u"45.00"_s,   u"90.00"_s};
        QTest::newRow("purchase, other state: integrated tax")
            << true << false
            << QStringList{u"0902"_s, u"1234.50"_s, u"18.0%"_s, u"90.00"_s, u"90.00"_s}
            << QStringList{u"Total"_s, u"1234.50"_s, QString(), u"90.00"_s, u"90.00"_s};
    }

    void hsnCells()
    {
        QFETCH(bool, purchase);
        QFETCH(bool, intraState);
        QFETCH(QStringList, row);
        QFETCH(QStringList, total);
        const auto data =
            taxData({summary(u"0902"_s, 18, 1234.5, 90)}, intraState ? u"LGST"_s : u"IGST"_s);
        const pdf::ElementPtr element =
            purchase ? TemplateHelper::taxTablePurchase(data, intraState, 1, 1, 10)
                     : TemplateHelper::taxTable(data, intraState, 1, 1, 10, u"A4"_s);
        auto column = std::dynamic_pointer_cast<pdf::Flex>(element);
        QCOMPARE(column->children.size(), std::size_t(2));
        const QStringList heads = texts(column->children.at(0));
        QCOMPARE(heads.contains(u"Integrated Tax"_s), !intraState);
        QCOMPARE(heads.contains(u"Central Tax"_s), intraState);
        QCOMPARE(rowTexts(column->children.at(1), 0), row);
        QCOMPARE(rowTexts(column->children.at(1), 1), total);
        const QStringList pages = pagesText({element});
        QVERIFY2(pages.at(0).contains(row.at(1)), qPrintable(pages.at(0)));
    }

    void hsnSlices_data()
    {
        QTest::addColumn<int>("pageNumber");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("second HSN page") << 2 << u"A4"_s << QStringList{u"H11"_s, u"H20"_s};
        QTest::newRow("past the list") << 4 << u"A4"_s << QStringList{};
        QTest::newRow("Roll58 pages too") << 4 << u"Roll58"_s << QStringList{};
        QTest::newRow("Custom pages too") << 1 << u"Custom"_s << QStringList{u"H1"_s, u"H10"_s};
        QTest::newRow("Roll80 shows all") << 4 << u"Roll80"_s << QStringList{u"H1"_s, u"H20"_s};
    }

    void hsnSlices()
    {
        QFETCH(int, pageNumber);
        QFETCH(QString, format);
        QFETCH(QStringList, codes);
        QList<sale_model::TaxIdSummary> entries;
        for (int i = 1; i <= 20; ++i)
            entries.append(summary(u"H%1"_s.arg(i), 5, 100, 5));
        const auto element =
            TemplateHelper::taxTable(taxData(entries, u"LGST"_s), true, pageNumber, 1, 10, format);
        QStringList shown;
        for (const QString &t : texts(element))
            if (t.startsWith(u'H') && t != u"HSN/SAC"_s)
                shown.append(t.section(u' ', 0, 0));
        if (!codes.isEmpty()) {
            QCOMPARE(shown.first(), codes.first());
            QCOMPARE(shown.last(), codes.last());
        } else {
            QVERIFY(shown.isEmpty());
        }
        // The total row always carries the document totals.
        QVERIFY(texts(element).contains(u"2,000.00"_s) || format == u"Roll80"_s);
        QVERIFY(texts(element).contains(u"100.00"_s));
        QCOMPARE(texts(element).contains(u"Taxable value"_s), format != u"Roll80"_s);
    }

    void hsnRollOtherState()
    {
        const auto data =
            taxData({summary(u"0401"_s, 18, 500, 90), summary(u"0402"_s, {}, 0, 0)}, u"IGST"_s);
        const auto element = TemplateHelper::taxTable(data, false, 0, 1, 10, u"Roll57"_s);
        const auto table = std::dynamic_pointer_cast<pdf::Flex>(element)->children.at(0);
        QCOMPARE(rowTexts(table, 0),
                 (QStringList{u"HSN/SAC"_s, u"SGST"_s, u"IGST"_s, u"Total\nTax Amount"_s}));
        QCOMPARE(rowTexts(table, 1),
                 (QStringList{u"0401 @18.0%"_s, QString(), u"90.00"_s, u"90.00"_s}));
        QCOMPARE(rowTexts(table, 2).at(0), u"0402 @%"_s);
        QCOMPARE(rowTexts(table, 3), (QStringList{u"Total"_s, QString(), u"90.00"_s, u"90.00"_s}));
    }

    // The HSN table wears the styles of the table built before it in the same document; a
    // document built on another thread keeps its own.
    void hsnTakesTheLastTablesStyles()
    {
        TemplateSession session;
        TableStylesDocument document;
        Node node = saleTable();
        Node header = style(u"headerStyle"_s);
        header.fillColor = u"0xFF336699"_s;
        Node item = style(u"itemStyle"_s);
        item.size = 14;
        item.fullWidth = true;
        node.tableStyles = {header, item, style(u"footerStyle"_s)};
        TemplateHelper::getProductTableV2(node, saleOf(1), 0, 10, 1, u"A4"_s, 0, true);
        const auto element = TemplateHelper::taxTable(
            taxData({summary(u"0902"_s, 18, 100, 18)}, u"LGST"_s), true, 1, 1, 10, u"A4"_s);
        auto column = std::dynamic_pointer_cast<pdf::Flex>(element);
        auto head = std::dynamic_pointer_cast<pdf::Table>(column->children.at(0));
        QCOMPARE(head->rows.at(0).decoration.fill, QColor(0x33, 0x66, 0x99));
        auto body = std::dynamic_pointer_cast<pdf::Table>(column->children.at(1));
        auto code = std::dynamic_pointer_cast<pdf::Text>(body->rows.at(0).cells.at(0).child);
        QCOMPARE(code->style.size, 14.0);
        QVERIFY(code->style.bold);

        const bool otherThreadBold =
            QtConcurrent::run([] {
                return sharedTableStyles().taxTableItemBold.value_or(false);
            }).result();
        QVERIFY(!otherThreadBold);
    }

    // --- GST summary -------------------------------------------------------------------------

    void gstSummary_data()
    {
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("titleSuffix");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one state") << u"LGST"_s << QString()
                                   << QStringList{u"SGST @9.0% 81.00"_s, u"CGST @9.0% 81.00"_s,
                                                  u"SGST @2.5% 5.00"_s, u"CGST @2.5% 5.00"_s};
        QTest::newRow("other state") << u"IGST"_s << QString()
                                     << QStringList{u"IGST @18.0% 162.00"_s, u"IGST @5.0% 10.00"_s};
        QTest::newRow("title suffix on halves")
            << u"LGST"_s << u":"_s
            << QStringList{u"SGST @9.0%: 81.00/-"_s, u"CGST @9.0%: 81.00/-"_s,
                           u"SGST @2.5%: 5.00/-"_s, u"CGST @2.5%: 5.00/-"_s};
        QTest::newRow("no title suffix on IGST")
            << u"IGST"_s << u":"_s
            << QStringList{u"IGST @18.0% 162.00/-"_s, u"IGST @5.0% 10.00/-"_s};
        QTest::newRow("other treatment") << u"Domestic"_s << QString() << QStringList{};
    }

    void gstSummary()
    {
        QFETCH(QString, treatment);
        QFETCH(QString, titleSuffix);
        QFETCH(QStringList, lines);
        Node node;
        node.id = u"g"_s;
        node.type = u"gstPercentageBreakup"_s;
        if (!titleSuffix.isEmpty()) {
            Node title = style(u"titleStyle"_s);
            title.value = titleSuffix;
            Node value = style(u"valueStyle"_s);
            value.value = u"/-"_s;
            node.tableStyles = {title, value};
        }
        const sale_model::TaxData data =
            taxData({summary(u"A"_s, 18, 500, 90), summary(u"B"_s, 5, 200, 10),
                     summary(u"C"_s, 18, 400, 72)},
                    treatment);
        const auto block =
            std::dynamic_pointer_cast<pdf::Flex>(GetGstPwWidget::getGstSummary(node, data, {}));
        QStringList shown;
        double printed = 0;
        for (const pdf::ElementPtr &line : block->children) {
            const QStringList parts = texts(line);
            shown.append(parts.join(u' '));
            printed += parts.at(1).section(u'/', 0, 0).toDouble();
        }
        QCOMPARE(shown, lines);
        // The printed lines add up to the sale's tax.
        if (!lines.isEmpty())
            QCOMPARE(printed, *data.totalTaxAmount);
    }

    void gstSummaryWithoutRate()
    {
        Node node;
        node.id = u"g"_s;
        const auto block = std::dynamic_pointer_cast<pdf::Flex>(GetGstPwWidget::getGstSummary(
            node, taxData({summary(u"A"_s, {}, 100, 0)}, u"LGST"_s), {}));
        QCOMPARE(texts(block),
                 (QStringList{u"SGST @0.0%"_s, u"0.00"_s, u"CGST @0.0%"_s, u"0.00"_s}));
    }

    void mainAlignment_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("alignment");
        QTest::newRow("Start") << u"Start"_s << int(pdf::MainAxisAlignment::start);
        QTest::newRow("End") << u"End"_s << int(pdf::MainAxisAlignment::end);
        QTest::newRow("Center") << u"Center"_s << int(pdf::MainAxisAlignment::center);
        QTest::newRow("SpaceBetween")
            << u"SpaceBetween"_s << int(pdf::MainAxisAlignment::spaceBetween);
        QTest::newRow("SpaceAround")
            << u"SpaceAround"_s << int(pdf::MainAxisAlignment::spaceAround);
        QTest::newRow("SpaceEvenly")
            << u"SpaceEvenly"_s << int(pdf::MainAxisAlignment::spaceEvenly);
        QTest::newRow("other") << u"center"_s << int(pdf::MainAxisAlignment::start);
    }

    void mainAlignment()
    {
        QFETCH(QString, word);
        QFETCH(int, alignment);
        QCOMPARE(int(TemplateHelper::getMainAlignment(word)), alignment);
    }

    // --- Voucher table -----------------------------------------------------------------------

    void voucherRows_data()
    {
        const AccountModel cash = account(u"cash"_s, u"Cash in hand"_s, u"Cash"_s);
        const AccountModel bank = account(u"bank"_s, u"SBI Current"_s, u"Bank Accounts"_s);
        const AccountModel anu = account(u"p1"_s, u"Anu Stores"_s);
        const AccountModel ravi = account(u"p2"_s, u"Ravi & Co"_s);
        QTest::addColumn<VoucherModel>("voucher");
        QTest::addColumn<QList<QStringList>>("rows"); // payee, debit, credit

        VoucherModel payment;
        payment.type = u"payment"_s;
        payment.finalTotal = 150;
        payment.transactionLines = QList<TransactionModel>{
            voucherLine(u"payment"_s, cash, anu, 100), voucherLine(u"payment"_s, cash, ravi, 50)};
        QTest::newRow("payment from cash")
            << payment
            << QList<QStringList>{{u"Anu Stores"_s, u"100.00"_s, QString()},
                                  {u"Ravi & Co"_s, u"50.00"_s, QString()},
                                  {u"Cash"_s, QString(), u"150.00"_s}};
        VoucherModel fromBank = payment;
        fromBank.type = u"Payment"_s;
        fromBank.transactionLines = QList<TransactionModel>{
            voucherLine(u"payment"_s, bank, anu, 100), voucherLine(u"payment"_s, bank, ravi, 50)};
        QTest::newRow("Payment from a bank names the party")
            << fromBank
            << QList<QStringList>{{u"Anu Stores"_s, u"100.00"_s, QString()},
                                  {u"Ravi & Co"_s, u"50.00"_s, QString()},
                                  {u"Bank"_s, QString(), u"150.00"_s}};
        VoucherModel receipt;
        receipt.type = u"Receipt"_s;
        receipt.finalTotal = 75;
        receipt.transactionLines =
            QList<TransactionModel>{voucherLine(u"receipt"_s, anu, bank, 75)};
        QTest::newRow("Receipt into a bank")
            << receipt
            << QList<QStringList>{{u"Anu Stores"_s, QString(), u"75.00"_s},
                                  {u"Bank"_s, u"75.00"_s, QString()}};
        VoucherModel journal;
        journal.type = u"Journal"_s;
        journal.finalTotal = 40;
        journal.transactionLines =
            QList<TransactionModel>{voucherLine(u"journalDebit"_s, anu, ravi, 40),
                                    voucherLine(u"journalCredit"_s, ravi, anu, 40)};
        QTest::newRow("Journal has no total row")
            << journal
            << QList<QStringList>{{u"Anu Stores"_s, u"40.00"_s, QString()},
                                  {u"Ravi & Co"_s, QString(), u"40.00"_s}};
    }

    void voucherRows()
    {
        QFETCH(VoucherModel, voucher);
        QFETCH(QList<QStringList>, rows);
        const Node node =
            tableNode({column(u"Payee"_s, u"$payee"_s, 3), column(u"Debit"_s, u"$debitAmount"_s),
                       column(u"Credit"_s, u"$creditAmount"_s)});
        const auto table = TemplateHelper::getVoucherTable(node, voucher, 0, 10, u"A4"_s);
        QCOMPARE(std::dynamic_pointer_cast<pdf::Table>(table)->rows.size(),
                 std::size_t(rows.size() + 1));
        for (qsizetype r = 0; r < rows.size(); ++r)
            QCOMPARE(rowTexts(table, std::size_t(r + 1)), rows.at(r));
        const QStringList pages = pagesText({table});
        QVERIFY(pages.at(0).contains(rows.first().at(0)));
    }

    void voucherPages()
    {
        const AccountModel cash = account(u"cash"_s, u"Cash in hand"_s);
        VoucherModel voucher;
        voucher.type = u"payment"_s;
        voucher.finalTotal = 325;
        QList<TransactionModel> lines;
        for (int i = 1; i <= 25; ++i)
            lines.append(voucherLine(u"payment"_s, cash,
                                     account(u"p%1"_s.arg(i), u"Item %1"_s.arg(i)), i,
                                     u"bill %1"_s.arg(i)));
        voucher.transactionLines = lines;
        const Node node = tableNode({column(u"No"_s, u"$sNo"_s), column(u"Payee"_s, u"$payee"_s, 3),
                                     column(u"Debit"_s, u"$debitAmount"_s),
                                     column(u"Credit"_s, u"$creditAmount"_s),
                                     column(u"Note"_s, u"$narration"_s, 2)});
        const auto table = TemplateHelper::getVoucherTable(node, voucher, 2, 10, u"A4"_s);
        QCOMPARE(rowTexts(table, 1),
                 (QStringList{u"1"_s, u"Item 21"_s, u"21.00"_s, QString(), u"bill 21"_s}));
        QCOMPARE(rowTexts(table, 5),
                 (QStringList{u"5"_s, u"Item 25"_s, u"25.00"_s, QString(), u"bill 25"_s}));
        QCOMPARE(rowTexts(table, 6),
                 (QStringList{u"1"_s, u"Cash"_s, QString(), u"325.00"_s, u"bill 21"_s}));
        const QStringList pages = pagesText({table});
        QCOMPARE(serials(pages.at(0)), (QList<int>{1, 2, 3, 4, 5}));

        const auto roll = TemplateHelper::getVoucherTable(node, voucher, 2, 10, u"Roll80"_s);
        QCOMPARE(std::dynamic_pointer_cast<pdf::Table>(roll)->rows.size(), std::size_t(27));
    }

    // --- Purchase product table --------------------------------------------------------------

    void purchasePages()
    {
        const PurchaseModel purchase = purchaseOf(25, u"LGST"_s);
        Node node = tableNode({column(u"No"_s, u"$sNo"_s), column(u"Item"_s, u"$itemName"_s, 4),
                               column(u"Amount"_s, u"$totalAmount"_s, 2)});
        std::vector<pdf::ElementPtr> tables;
        tables.reserve(3);
        for (int page = 0; page < 3; ++page)
            tables.push_back(PurchaseTemplateHelper::getProductTablePurchase(
                node, purchase, page, 10, 3, u"A4"_s, 0, page == 2));
        const QStringList pages = pagesText(tables);
        QCOMPARE(pages.size(), 3);
        QCOMPARE(serials(pages.at(0)), range(1, 10));
        QCOMPARE(serials(pages.at(1)), range(1, 10));
        QCOMPARE(serials(pages.at(2)), range(1, 5));
        // Lines n cost 100 × n: page 1 sums 5,500, page 2 15,500.
        QVERIFY(QRegularExpression(u"Page 1 Total\\s+5500.00"_s).match(pages.at(0)).hasMatch());
        QVERIFY(QRegularExpression(u"Page 2 Total\\s+15500.00"_s).match(pages.at(1)).hasMatch());
        QVERIFY(QRegularExpression(u"Total\\s+32500.00"_s).match(pages.at(2)).hasMatch());
        for (int page = 0; page < 3; ++page)
            QCOMPARE(pages.at(page).contains(u"CGST 9.0%"_s), page == 2);
        QCOMPARE(rowTexts(tables.at(2), 6).at(1), u"CGST 9.0%|SGST 9.0%"_s);
        QCOMPARE(rowTexts(tables.at(2), 6).at(2), u"45.0|45.0"_s);

        // With HSN pages after the items, the last item page still totals the purchase.
        const auto before = PurchaseTemplateHelper::getProductTablePurchase(node, purchase, 2, 10,
                                                                            5, u"A4"_s, 0, true);
        QCOMPARE(rowTexts(before, 8).at(1), u"Total"_s);
    }

    void purchaseCells_data()
    {
        QTest::addColumn<std::optional<QString>>("gstType");
        QTest::addColumn<QStringList>("cells"); // $sGst, $cGst, $taxAmount, $taxPercentage
        QTest::addColumn<QString>("breakup");
        QTest::newRow("one state")
            << std::optional<QString>(u"LGST"_s)
            << QStringList{u"45.0(9.0%)"_s, u"45.0(9.0%)"_s, u"90.00"_s, u"18.0%"_s}
            << u"CGST 9.0%|SGST 9.0%"_s;
        QTest::newRow("other state")
            << std::optional<QString>(u"IGST"_s)
            << QStringList{u"-"_s, u"90.0(18.0%)"_s, u"90.00"_s, u"18.0%"_s} << u"IGST 18.0%"_s;
        QTest::newRow("no GST type")
            << std::optional<QString>() << QStringList{u"-"_s, u"-"_s, u"-"_s, u"-"_s} << QString();
    }

    void purchaseCells()
    {
        QFETCH(std::optional<QString>, gstType);
        QFETCH(QStringList, cells);
        QFETCH(QString, breakup);
        const PurchaseModel purchase = purchaseOf(1, gstType);
        const Node node = tableNode(
            {column(u"Item"_s, u"$itemName"_s, 3), column(u"SGST"_s, u"$sGst"_s),
             column(u"CGST"_s, u"$cGst"_s), column(u"Tax"_s, u"$taxAmount"_s),
             column(u"Rate"_s, u"$taxPercentage"_s), column(u"Amount"_s, u"$totalAmount_exc"_s)});
        const auto table = PurchaseTemplateHelper::getProductTablePurchase(node, purchase, 0, 10, 1,
                                                                           u"A4"_s, 50, true);
        QCOMPARE(rowTexts(table, 1).mid(1, 4), cells);
        QCOMPARE(rowTexts(table, 2).at(0), breakup);
        if (breakup.isEmpty()) {
            auto filler = std::dynamic_pointer_cast<pdf::Box>(
                std::dynamic_pointer_cast<pdf::Table>(table)->rows.at(2).cells.at(0).child);
            QCOMPARE(filler->height, 50.0);
        }
        QVERIFY(!pagesText({table}).at(0).isEmpty());
    }
};

} // namespace legacy_tables_test

using legacy_tables_test::TestLegacyPdfTables;

ORVANE_TEST_MAIN(TestLegacyPdfTables)
#include "tst_legacy_pdf_tables.moc"
