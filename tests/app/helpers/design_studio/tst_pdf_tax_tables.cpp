#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "pdf_table_probe.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using design_studio::PdfTableHelper;

namespace pdf_tax_tables_test {

using namespace pdf_table_probe;
using Node = TemplateWidgetModelV2;
using Rows = QList<QStringList>;

sale_model::TaxIdSummary entry(const std::optional<QString> &code, double rate, double taxable,
                               double tax)
{
    sale_model::TaxIdSummary e;
    e.taxId = code;
    e.taxPercentage = rate;
    e.taxableAmount = taxable;
    e.taxAmount = tax;
    return e;
}

sale_model::TaxData taxData(QList<sale_model::TaxIdSummary> entries, double taxable, double tax)
{
    sale_model::TaxData t;
    t.taxIdSummary = std::move(entries);
    t.totalTaxableAmount = taxable;
    t.totalTaxAmount = tax;
    return t;
}

// `count` entries coded "1" ... with taxable 100 and tax 18 each; document totals 5000 / 900.
sale_model::TaxData numbered(int count)
{
    QList<sale_model::TaxIdSummary> entries;
    for (int i = 1; i <= count; ++i)
        entries.append(entry(QString::number(i), 18, 100, 18));
    return taxData(entries, 5000, 900);
}

Node taxTableNode(QList<Node> styles = {})
{
    Node n;
    n.id = u"tax"_s;
    n.type = u"taxTable"_s;
    n.tableStyles = std::move(styles);
    return n;
}

Node style(const QString &type)
{
    Node s;
    s.id = type;
    s.type = type;
    return s;
}

pdf::ElementPtr build(bool purchase, const Node &node,
                      const std::optional<sale_model::TaxData> &data, bool isLocal, int pageNo,
                      int itemPageCount, int perPage, const QString &format)
{
    return purchase ? PdfTableHelper::taxTablePurchase(node, data, isLocal, pageNo, itemPageCount,
                                                       perPage)
                    : PdfTableHelper::taxTable(node, data, isLocal, pageNo, itemPageCount, perPage,
                                               format);
}

std::vector<pdf::ElementPtr> tablesOf(const pdf::ElementPtr &element)
{
    auto column = std::dynamic_pointer_cast<pdf::Flex>(element);
    return column ? column->children : std::vector<pdf::ElementPtr>{};
}

// Every row of every table of the layout, top to bottom.
Rows allRows(const pdf::ElementPtr &element)
{
    Rows rows;
    for (const pdf::ElementPtr &table : tablesOf(element))
        for (std::size_t i = 0; i < asTable(table)->rows.size(); ++i)
            rows.append(rowTexts(table, i));
    return rows;
}

// The first cells of the body rows, the header (of a roll's single table) and the totals row
// left out.
QStringList codes(const pdf::ElementPtr &element)
{
    const auto tables = tablesOf(element);
    const auto body = tables.back();
    QStringList out;
    for (std::size_t i = tables.size() == 1 ? 1 : 0; i + 1 < asTable(body)->rows.size(); ++i)
        out.append(rowTexts(body, i).at(0).section(u' ', 0, 0));
    return out;
}

QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out.append(QString::number(i));
    return out;
}

const QString totalTax = u"Total\nTax Amount"_s;

class TestPdfTaxTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layouts_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<bool>("isLocal");
        QTest::addColumn<QString>("format");
        QTest::addColumn<Rows>("rows");

        QTest::newRow("sale page, one state")
            << false << true << u"A4"_s
            << Rows{{u"HSN/SAC"_s, u"Taxable value"_s, u"Central Tax|Rate|Amount"_s,
                     u"State Tax|Rate|Amount"_s, totalTax},
                    {u"8517"_s, u"1000.00"_s, u"9.0%"_s, u"90.00"_s, u"9.00%"_s, u"90.00"_s,
                     u"180.00"_s},
                    {u"Total "_s, u"1000.00"_s, QString(), u"90.00"_s, QString(), u"90.00"_s,
                     u"180.00"_s}};
        QTest::newRow("sale page, other state")
            << false << false << u"A4"_s
            << Rows{{u"HSN/SAC"_s, u"Taxable value"_s, u"Integrated Tax|Rate|Amount"_s, totalTax},
                    {u"8517"_s, u"1000.00"_s, u"18.0%"_s, u"180.00"_s, u"180.00"_s},
                    {u"Total "_s, u"1000.00"_s, QString(), u"180.00"_s, u"180.00"_s}};
        QTest::newRow("sale roll, one state")
            << false << true << u"Roll80"_s
            << Rows{{u"HSN/SAC"_s, u"SGST"_s, u"CGST"_s, totalTax},
                    {u"8517 @18.0%"_s, u"90.00"_s, u"90.00"_s, u"180.00"_s},
                    {u"Total"_s, u"90.00"_s, u"90.00"_s, u"180.00"_s}};
        // Integrated tax has a column of its own, and the totals match the rows.
        QTest::newRow("sale roll, other state")
            << false << false << u"Roll57"_s
            << Rows{{u"HSN/SAC"_s, u"IGST"_s, totalTax},
                    {u"8517 @18.0%"_s, u"180.00"_s, u"180.00"_s},
                    {u"Total"_s, u"180.00"_s, u"180.00"_s}};
        QTest::newRow("sale on an unknown format: page layout")
            << false << false << u"Roll58"_s
            << Rows{{u"HSN/SAC"_s, u"Taxable value"_s, u"Integrated Tax|Rate|Amount"_s, totalTax},
                    {u"8517"_s, u"1000.00"_s, u"18.0%"_s, u"180.00"_s, u"180.00"_s},
                    {u"Total "_s, u"1000.00"_s, QString(), u"180.00"_s, u"180.00"_s}};
        QTest::newRow("purchase, one state")
            << true << true << u"A4"_s
            << Rows{{u"HSN/SAC"_s, u"Taxable value"_s, u"Central Tax|Rate|Amount"_s,
                     u"State Tax|Rate|Amount"_s, totalTax},
                    {u"8517"_s, u"1000.00"_s, u"9.0%"_s, u"90.00"_s, u"9.00%"_s, u"90.00"_s,
                     u"180.00"_s},
                    {u"Total"_s, u"1000.00"_s, QString(), u"90.00"_s, QString(), u"90.00"_s,
                     u"180.00"_s}};
        // Across states the whole tax is integrated tax, not central tax.
        QTest::newRow("purchase, other state")
            << true << false << u"A4"_s
            << Rows{{u"HSN/SAC"_s, u"Taxable value"_s, u"Integrated Tax|Rate|Amount"_s, totalTax},
                    {u"8517"_s, u"1000.00"_s, u"18.0%"_s, u"180.00"_s, u"180.00"_s},
                    {u"Total"_s, u"1000.00"_s, QString(), u"180.00"_s, u"180.00"_s}};
    }

    void layouts()
    {
        QFETCH(bool, purchase);
        QFETCH(bool, isLocal);
        QFETCH(QString, format);
        QFETCH(Rows, rows);
        const auto element =
            build(purchase, taxTableNode(), taxData({entry(u"8517"_s, 18, 1000, 180)}, 1000, 180),
                  isLocal, 1, 1, 10, format);
        QCOMPARE(allRows(element), rows);

        const QStringList pages =
            pagesText({element}, format.startsWith(u"Roll8"_s) ? pdf::PageFormat::roll80()
                                                               : pdf::PageFormat::a4());
        QCOMPARE(pages.size(), 1);
        const QStringList words = pages.at(0).simplified().split(u' ');
        for (const QStringList &row : rows.mid(1))
            for (const QString &cell : row)
                for (const QString &word : cell.split(u' ', Qt::SkipEmptyParts))
                    QVERIFY2(words.contains(word), qPrintable(word + u" in "_s + pages.at(0)));
    }

    // Which summary rows a call lists; the totals row always holds the document's totals.
    void windows_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<int>("itemPageCount");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("first summary page")
            << false << u"A4"_s << 23 << 3 << 3 << 10 << numbers(1, 10);
        QTest::newRow("second summary page")
            << false << u"A4"_s << 23 << 4 << 3 << 10 << numbers(11, 20);
        QTest::newRow("last summary page")
            << false << u"A4"_s << 23 << 5 << 3 << 10 << numbers(21, 23);
        QTest::newRow("tax table node with summary pages: totals only")
            << false << u"A4"_s << 23 << 6 << 3 << 10 << QStringList{};
        QTest::newRow("on the last item page, all that fit")
            << false << u"A4"_s << 4 << 1 << 1 << 3 << numbers(1, 3);
        QTest::newRow("roll lists every row")
            << false << u"Roll80"_s << 23 << 6 << 3 << 10 << numbers(1, 23);
        QTest::newRow("purchase, first five")
            << true << u"A4"_s << 8 << 2 << 2 << 5 << numbers(1, 5);
        QTest::newRow("purchase, second summary page")
            << true << u"A4"_s << 12 << 4 << 3 << 10 << numbers(11, 12);
        QTest::newRow("purchase past the list")
            << true << u"A4"_s << 12 << 5 << 3 << 10 << QStringList{};
    }

    void windows()
    {
        QFETCH(bool, purchase);
        QFETCH(QString, format);
        QFETCH(int, count);
        QFETCH(int, pageNo);
        QFETCH(int, itemPageCount);
        QFETCH(int, perPage);
        QFETCH(QStringList, listed);
        const auto element = build(purchase, taxTableNode(), numbered(count), true, pageNo,
                                   itemPageCount, perPage, format);
        QCOMPARE(codes(element), listed);
        const QStringList totals = allRows(element).constLast();
        if (format == u"Roll80"_s)
            QCOMPARE(totals.constLast(), u"900.00"_s);
        else
            QCOMPARE(totals.mid(1), (QStringList{u"5000.00"_s, QString(), u"450.00"_s, QString(),
                                                 u"450.00"_s, u"900.00"_s}));
    }

    void withoutTaxData_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("sale page")
            << false << u"A4"_s
            << QStringList{u"Total "_s, u"0.00"_s, QString(), u"0.00"_s, u"0.00"_s};
        QTest::newRow("sale roll")
            << false << u"Roll80"_s << QStringList{u"Total"_s, u"0.00"_s, u"0.00"_s};
        QTest::newRow("purchase") << true << u"A4"_s
                                  << QStringList{u"Total"_s, u"0.00"_s, QString(), u"0.00"_s,
                                                 u"0.00"_s};
    }

    void withoutTaxData()
    {
        QFETCH(bool, purchase);
        QFETCH(QString, format);
        QFETCH(QStringList, totals);
        const auto element = build(purchase, taxTableNode(), std::nullopt, false, 1, 1, 10, format);
        const Rows rows = allRows(element);
        QCOMPARE(rows.constLast(), totals);
        QCOMPARE(codes(element), QStringList{});
        QVERIFY(!pagesText({element}).at(0).isEmpty());
    }

    // A summary row without a code: an empty code cell on pages; on rolls the code cell begins
    // with the blank of " @".
    void entryWithoutCode()
    {
        const auto data = taxData({entry(std::nullopt, 18, 100, 18)}, 100, 18);
        auto page = build(false, taxTableNode(), data, true, 1, 1, 10, u"A4"_s);
        QCOMPARE(allRows(page).at(1).at(0), QString());
        auto roll = build(false, taxTableNode(), data, true, 1, 1, 10, u"Roll80"_s);
        QCOMPARE(allRows(roll).at(1).at(0), u" @18.0%"_s);
    }

    // The sale's body rows are framed by the item style's top, left and right flags and never
    // at the bottom; the purchase's by all four, its left side 0.5 and the others 1 wide by
    // default, on the header's background.
    void entryFrames_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<double>("leftWidth");
        QTest::addColumn<double>("topWidth");
        QTest::newRow("sale") << false << false << false << 0.5 << 0.0;
        QTest::newRow("purchase") << true << false << true << 0.5 << 0.0;
    }

    void entryFrames()
    {
        QFETCH(bool, purchase);
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        QFETCH(double, leftWidth);
        Node item = style(u"itemStyle"_s);
        item.bottomBorder = true;
        item.topBorder = false;
        item.leftBorder = true;
        item.borderColor = u"0xFF00FF00"_s;
        const Node node = taxTableNode({style(u"headerStyle"_s), item});
        const auto element = build(purchase, node, numbered(2), true, 1, 1, 10, u"A4"_s);
        const auto body = asTable(tablesOf(element).back());
        const pdf::Decoration &row = body->rows.at(0).decoration;
        QCOMPARE(row.top.has_value(), top);
        QCOMPARE(row.bottom.has_value(), bottom);
        QVERIFY(row.left);
        QCOMPARE(row.left->width, leftWidth);
        QCOMPARE(row.left->color, QColor(Qt::green));
        if (bottom)
            QCOMPARE(row.bottom->width, 1.0);
        QVERIFY(!row.right);
        QVERIFY(body->rows.back().decoration.isEmpty());
        QCOMPARE(body->lines->width, 0.5);
    }

    // Without a background colour the purchase header and entry rows are transparent.
    void purchaseBackgrounds()
    {
        auto element = build(true, taxTableNode(), numbered(1), true, 1, 1, 10, u"A4"_s);
        QCOMPARE(asTable(tablesOf(element).front())->rows.at(0).decoration.fill.alpha(), 0);
        QCOMPARE(asTable(tablesOf(element).back())->rows.at(0).decoration.fill.alpha(), 0);
        Node header = style(u"headerStyle"_s);
        header.tableHeaderBgColor = u"0xFFCCDDEE"_s;
        header.fontSize = 7;
        header.isBold = true;
        element = build(true, taxTableNode({header, style(u"itemStyle"_s)}), numbered(1), true, 1,
                        1, 10, u"A4"_s);
        QCOMPARE(asTable(tablesOf(element).back())->rows.at(0).decoration.fill,
                 QColor(0xCC, 0xDD, 0xEE));
        auto title = std::dynamic_pointer_cast<pdf::Text>(
            asTable(tablesOf(element).front())->rows.at(0).cells.at(0).child);
        QCOMPARE(title->style.size, 7.0);
        QVERIFY(title->style.bold);
    }
};

} // namespace pdf_tax_tables_test

using pdf_tax_tables_test::TestPdfTaxTables;

ORVANE_TEST_MAIN(TestPdfTaxTables)
#include "tst_pdf_tax_tables.moc"
