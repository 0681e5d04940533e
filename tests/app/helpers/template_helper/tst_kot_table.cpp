#include "app/helpers/template_helper/template_helper.h"
#include "app/helpers/template_helper/value_helper/get_values_purchase_vouher.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_table.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "template_test_support.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace kot_table_test {

using namespace template_test;

using Node = TemplateWidgetModel;

Node kotColumn(const QString &title, const QString &value, double width)
{
    Node c;
    c.id = title;
    c.type = u"tbHead"_s;
    c.title = title;
    c.value = value;
    c.width = width;
    return c;
}

Node kotStyle(const QString &type, const std::function<void(Node &)> &set = {})
{
    Node s;
    s.id = type;
    s.type = type;
    if (set)
        set(s);
    return s;
}

Node kotTableNode(QList<Node> columns, const std::function<void(Node &)> &setItemStyle = {})
{
    Node t;
    t.id = u"t"_s;
    t.type = u"table"_s;
    t.children = std::move(columns);
    t.tableStyles = {kotStyle(u"headerStyle"_s), kotStyle(u"itemStyle"_s, setItemStyle)};
    return t;
}

KotModel itemsTicket(int count)
{
    KotModel k;
    for (int i = 0; i < count; ++i)
        k.orderItems.append(orderItem(i == 0 ? u"Tea"_s : u"Item %1"_s.arg(i + 1), 2));
    return k;
}

std::shared_ptr<pdf::Table> asTable(const pdf::ElementPtr &element)
{
    return std::dynamic_pointer_cast<pdf::Table>(element);
}

class TestKotTable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The table on a 57 mm roll, through pdftotext; the file checked with qpdf.
    QString rollText(const pdf::ElementPtr &table)
    {
        pdf::Document document;
        document.addPage(pdf::PageFormat::roll57(), [table](int, int) { return table; });
        const QByteArray bytes = document.write();
        const QString path = m_dir.filePath(u"kot.pdf"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        file.close();
        const QString qpdf = QStandardPaths::findExecutable(u"qpdf"_s);
        if (!qpdf.isEmpty()) {
            const outside_readers::Run check = outside_readers::run(qpdf, {u"--check"_s, path});
            if (!check.ok)
                return u"qpdf: "_s + check.error;
        }
        return QString::fromUtf8(
            outside_readers::run(QStandardPaths::findExecutable(u"pdftotext"_s),
                                 {u"-layout"_s, path, u"-"_s})
                .out);
    }

private Q_SLOTS:
    void listsEveryItemOnARoll()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const KotModel kot = itemsTicket(23);
        const pdf::ElementPtr table = TemplateHelper::getKotTable(
            kotTableNode({kotColumn(u"No"_s, u"$sNo"_s, 1),
                          kotColumn(u"Item"_s, u"$sNo. $itemName x $qty"_s, 4)}),
            kot, 1, 10, 3, u"Roll57"_s);
        QCOMPARE(asTable(table)->rows.size(), std::size_t(24));
        const QString text = rollText(table);
        QVERIFY2(!text.startsWith(u"qpdf"_s), qPrintable(text));
        QVERIFY(text.contains(u"1. Tea x 2.0"_s));
        QVERIFY(text.contains(u"23. Item 23 x 2.0"_s));
        QVERIFY(text.indexOf(u"1. Tea"_s) < text.indexOf(u"23. Item 23"_s));
    }

    void colours_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<bool>>("firstColour"); // rows 1 to 5
        QTest::newRow("odd rows") << u"Odd Row"_s << QList<bool>{true, false, true, false, true};
        QTest::newRow("even rows") << u"Even Row"_s << QList<bool>{false, true, false, true, false};
        QTest::newRow("all rows") << u"All Row"_s << QList<bool>{true, true, true, true, true};
        QTest::newRow("no mode") << QString() << QList<bool>{true, true, true, true, true};
    }

    void colours()
    {
        QFETCH(QString, mode);
        QFETCH(QList<bool>, firstColour);
        const auto table = asTable(
            TemplateHelper::getKotTable(kotTableNode({kotColumn(u"Item"_s, u"$itemName"_s, 1)},
                                                     [&](Node &s) {
                                                         if (!mode.isEmpty())
                                                             s.yAlignment = mode;
                                                         s.fillColor = u"0xFFEEEEEE"_s;
                                                         s.xAlignment = u"0xFFFFFFFF"_s;
                                                     }),
                                        itemsTicket(5), 0, 10, 1, u"Roll80"_s));
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(table->rows.at(std::size_t(n)).decoration.fill,
                     firstColour.at(n - 1) ? QColor(0xEE, 0xEE, 0xEE) : QColor(Qt::white));
    }

    void nameRowOfItsOwn()
    {
        KotModel kot = itemsTicket(2);
        kot.orderItems[0].variationName = u"Large"_s;
        kot.orderItems[0].itemNote = u"less sugar"_s;
        const auto table = asTable(TemplateHelper::getKotTable(
            kotTableNode({kotColumn(u"No"_s, u"$sNo"_s, 1), kotColumn(u"Item"_s, u"$itemName"_s, 3),
                          kotColumn(u"Qty"_s, u"$qty"_s, 1)},
                         [](Node &s) { s.fixed = true; }),
            kot, 0, 10, 1, u"Roll80"_s));
        QCOMPARE(table->rows.size(), std::size_t(1 + 2 * 2));
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const QStringList lines = rollText(table).split(u'\n', Qt::SkipEmptyParts);
        const auto lineOf = [&lines](const QString &part) {
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (lines.at(i).contains(part))
                    return i;
            return qsizetype(-1);
        };
        // The name with its variation and note first, the number and quantity on a row below.
        QVERIFY(lineOf(u"Tea"_s) >= 0);
        QVERIFY(lineOf(u"Large"_s) > lineOf(u"Tea"_s));
        QVERIFY(lineOf(u"less sugar"_s) > lineOf(u"Large"_s));
        QVERIFY(lineOf(u"2.0"_s) > lineOf(u"less sugar"_s));
        QVERIFY(!lines.at(lineOf(u"Tea"_s)).contains(u"2.0"_s));
    }

    // The lines of a name cell: the name, the right-to-left repeat's place, the variation two
    // sizes smaller, the note one size smaller; the header's Arabic title under its title.
    void cellLines()
    {
        KotModel kot = itemsTicket(1);
        kot.orderItems[0].variationName = u"Large"_s;
        kot.orderItems[0].itemNote = u"less sugar"_s;
        Node node = kotTableNode({kotColumn(u"Item"_s, u"$itemName"_s, 3),
                                  kotColumn(u"Line"_s, u"$sNo. $itemName"_s, 3)},
                                 [](Node &s) { s.size = 12; });
        node.tableStyles[0].isArabic = true;
        node.children[0].title2 = u"الصنف"_s;
        const auto table = asTable(TemplateHelper::getKotTable(node, kot, 0, 10, 1, u"Roll80"_s));
        const auto linesOf = [&table](std::size_t row, std::size_t column) {
            QList<QPair<QString, double>> out;
            const auto stack =
                std::dynamic_pointer_cast<pdf::Flex>(table->rows.at(row).cells.at(column).child);
            for (const pdf::ElementPtr &child : stack->children)
                if (const auto text = std::dynamic_pointer_cast<pdf::Text>(child))
                    out.append({text->text, text->style.size});
            return out;
        };
        QCOMPARE(linesOf(1, 0), (QList<QPair<QString, double>>{
                                    {u"Tea"_s, 12}, {u"Large"_s, 10}, {u"less sugar"_s, 11}}));
        // Not exactly "$itemName": no variation, no note.
        QCOMPARE(linesOf(1, 1), (QList<QPair<QString, double>>{{u"1. Tea"_s, 12}}));
        const auto header =
            std::dynamic_pointer_cast<pdf::Flex>(table->rows.at(0).cells.at(0).child);
        const auto arabic = std::dynamic_pointer_cast<pdf::Text>(header->children.at(1));
        QCOMPARE(arabic->text, u"الصنف"_s);
        QCOMPARE(arabic->direction, Qt::RightToLeft);
    }

    void noItemsNoGridWithoutFullWidth()
    {
        Node node = kotTableNode({kotColumn(u"Item"_s, u"$itemName"_s, 1)});
        node.boarderWidth = 2;
        const auto plain =
            asTable(TemplateHelper::getKotTable(node, KotModel(), 0, 10, 0, u"Roll80"_s));
        QCOMPARE(plain->rows.size(), std::size_t(1));
        QVERIFY(!plain->lines);
        node.fullWidth = true;
        const auto grid =
            asTable(TemplateHelper::getKotTable(node, KotModel(), 0, 10, 0, u"Roll80"_s));
        QCOMPARE(grid->lines->width, 2.0);
    }

    // The styles of the last table belong to its document only.
    void sharedStylesLastOneDocument()
    {
        Node bold = kotTableNode({kotColumn(u"Item"_s, u"$itemName"_s, 1)});
        bold.tableStyles[0].fullWidth = true;
        Node unsaid = kotTableNode({kotColumn(u"Item"_s, u"$itemName"_s, 1)});
        unsaid.tableStyles[0].size = 14;
        {
            const TableStylesDocument document;
            QVERIFY(!sharedTableStyles().taxTableHeadBold);
            TemplateHelper::getKotTable(bold, KotModel(), 0, 10, 0, u"Roll80"_s);
            TemplateHelper::getKotTable(unsaid, KotModel(), 0, 10, 0, u"Roll80"_s);
            // A header style without a weight leaves the weight of the table before.
            QCOMPARE(sharedTableStyles().taxTableHeadBold, std::optional<bool>(true));
            QCOMPARE(sharedTableStyles().taxTableHeadStyle.size, std::optional<double>(14));
        }
        const TableStylesDocument next;
        QVERIFY(!sharedTableStyles().taxTableHeadBold);
        QVERIFY(!sharedTableStyles().taxTableHeadStyle.size);
    }

    void textAlignment_data()
    {
        QTest::addColumn<QString>("text_"); // null: absent
        QTest::addColumn<int>("textAlign");
        QTest::addColumn<int>("cross");
        QTest::newRow("Left") << u"Left"_s << int(pdf::TextAlign::left)
                              << int(pdf::CrossAxisAlignment::start);
        QTest::newRow("Right") << u"Right"_s << int(pdf::TextAlign::right)
                               << int(pdf::CrossAxisAlignment::end);
        QTest::newRow("Center") << u"Center"_s << int(pdf::TextAlign::center)
                                << int(pdf::CrossAxisAlignment::center);
        QTest::newRow("Justify") << u"Justify"_s << int(pdf::TextAlign::center)
                                 << int(pdf::CrossAxisAlignment::center);
        QTest::newRow("absent") << QString() << int(pdf::TextAlign::center)
                                << int(pdf::CrossAxisAlignment::center);
    }

    void textAlignment()
    {
        QFETCH(QString, text_);
        const std::optional<QString> alignment =
            text_.isNull() ? std::nullopt : std::optional<QString>(text_);
        QFETCH(int, textAlign);
        QFETCH(int, cross);
        QCOMPARE(int(PurchaseTemplateHelper::getTextAlign(alignment)), textAlign);
        QCOMPARE(int(PurchaseTemplateHelper::getTextAlign(alignment,
                                                          PurchaseTemplateHelper::IsProduct{})),
                 cross);
    }
};

} // namespace kot_table_test

using kot_table_test::TestKotTable;

ORVANE_TEST_MAIN(TestKotTable)
#include "tst_kot_table.moc"
