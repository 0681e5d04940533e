#include "app/helpers/design_studio/template_helper/pdf/document_paging.h"
#include "app/helpers/design_studio/template_helper/pdf/pdf_table_helper.h"
#include "app/helpers/template_values/document_table_values.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_table.h"
#include "pdf_table_probe.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace document_tables_test {

using design_studio::PdfTableHelper;
using Node = TemplateWidgetModelV2;
using pdf_table_probe::asTable;
using pdf_table_probe::pagesText;
using pdf_table_probe::rowTexts;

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

Node tableNode(QList<Node> columns, QList<Node> styles = {})
{
    Node t;
    t.id = u"t"_s;
    t.type = u"table"_s;
    t.children = std::move(columns);
    t.tableStyles = std::move(styles);
    return t;
}

AccountModel account(const QString &id, const QString &name)
{
    AccountModel a;
    a.id = id;
    a.name = name;
    return a;
}

TransactionModel line(const QString &type, const AccountModel &from, const AccountModel &to,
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

const AccountModel cash = account(u"cash"_s, u"Cash"_s);

VoucherModel voucher(const QString &type, QList<TransactionModel> lines)
{
    VoucherModel v;
    v.type = type;
    v.transactionLines = std::move(lines);
    return v;
}

// A payment voucher of `count` lines to Payee 1, Payee 2, ... each of 10.
VoucherModel payments(int count)
{
    QList<TransactionModel> lines;
    for (int i = 1; i <= count; ++i)
        lines.append(line(u"payment"_s, cash, account(u"p%1"_s.arg(i), u"Payee %1"_s.arg(i)), 10));
    return voucher(u"payment"_s, lines);
}

Node voucherTable()
{
    return tableNode({column(u"No"_s, u"$sNo"_s), column(u"Payee"_s, u"$payee"_s, 3),
                      column(u"Debit"_s, u"$debitAmount"_s, 2),
                      column(u"Credit"_s, u"$creditAmount"_s, 2)});
}

KotModel kotOf(int count)
{
    KotModel k;
    for (int i = 1; i <= count; ++i) {
        kot_model::OrderItem item;
        item.name = u"Dish %1"_s.arg(i);
        item.quantity = i;
        k.orderItems.append(item);
    }
    return k;
}

Node kotTable(QList<Node> styles = {})
{
    return tableNode({column(u"No"_s, u"$sNo"_s), column(u"Item"_s, u"$itemName"_s, 4),
                      column(u"Qty"_s, u"$qty"_s)},
                     std::move(styles));
}

JobSheetModel jobSheet(const std::optional<QString> &complaints)
{
    JobSheetModel j;
    j.problemReportedByTheCustomer = complaints;
    return j;
}

Node jobSheetTable(QList<Node> styles = {})
{
    Node t = tableNode({column(u"No"_s, u"$sNo"_s), column(u"Complaint"_s, u"$itemName"_s, 4),
                        column(u"Note"_s, u"$sNo. $itemName"_s, 2)},
                       std::move(styles));
    return t;
}

// The heights of a row's empty boxes, cell by cell.
QList<double> boxHeights(const pdf::ElementPtr &element, std::size_t row)
{
    QList<double> heights;
    for (const auto &cell : asTable(element)->rows.at(row).cells) {
        auto box = std::dynamic_pointer_cast<pdf::Box>(cell.child);
        heights.append(box && box->height ? *box->height : -1);
    }
    return heights;
}

class TestDocumentTables : public QObject
{
    Q_OBJECT

    // The printed rows of a page that start with a serial number, blanks squeezed.
    static QStringList printedRows(const QString &page)
    {
        QStringList rows;
        static const QRegularExpression numbered(u"^\\s*\\d+\\s"_s);
        for (const QString &l : page.split(u'\n'))
            if (numbered.match(l).hasMatch())
                rows.append(l.simplified());
        return rows;
    }

    static QStringList serialRange(int from, int to, const QString &pattern)
    {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out.append(pattern.arg(i));
        return out;
    }

private Q_SLOTS:
    // --- Voucher cells -----------------------------------------------------------------------

    void voucherCells_data()
    {
        QTest::addColumn<VoucherModel>("voucher");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        const AccountModel rent = account(u"rent"_s, u"Rent"_s);
        const AccountModel tenant = account(u"t1"_s, u"Tenant"_s);
        const QString cells = u"$sNo|$payee|$debitAmount|$creditAmount"_s;
        QTest::newRow("payment: payee paid, amount a debit")
            << voucher(u"payment"_s, {line(u"payment"_s, cash, rent, 250.5)}) << cells
            << u"1|Rent|250.50|"_s;
        QTest::newRow("receipt: payer named, amount a credit")
            << voucher(u"receipt"_s, {line(u"receipt"_s, tenant, cash, 1000)}) << cells
            << u"1|Tenant||1000.00"_s;
        QTest::newRow("journal debit")
            << voucher(u"journal"_s, {line(u"journalDebit"_s, rent, cash, 80)}) << cells
            << u"1|Rent|80.00|"_s;
        QTest::newRow("journal credit")
            << voucher(u"journal"_s, {line(u"journalCredit"_s, rent, cash, 80)}) << cells
            << u"1|Rent||80.00"_s;
        QTest::newRow("a line to its own account is neither side")
            << voucher(u"payment"_s, {line(u"payment"_s, cash, cash, 5)}) << cells << u"1|Cash||"_s;
        QTest::newRow("a tie rounds away from zero")
            << voucher(u"payment"_s, {line(u"payment"_s, cash, rent, 0.125)}) << u"$debitAmount"_s
            << u"0.13"_s;
        // The capitalised type is still a payment: the payee and the debit side agree.
        QTest::newRow("type in capitals")
            << voucher(u"Payment"_s, {line(u"payment"_s, cash, rent, 10)}) << cells
            << u"1|Rent|10.00|"_s;
        QTest::newRow("placeholders inside text")
            << voucher(u"payment"_s, {line(u"payment"_s, cash, rent, 10, u"Monthly rent"_s)})
            << u"No. $sNo / $narration"_s << u"No. 1 / Monthly rent"_s;
        TransactionModel bare;
        bare.type = u"payment"_s;
        QTest::newRow("absent accounts, amount and narration")
            << voucher(u"payment"_s, {bare}) << cells + u"|$narration"_s << u"1||||"_s;
    }

    void voucherCells()
    {
        QFETCH(VoucherModel, voucher);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(TableValueHelper::getVoucherTableValue(value, voucher, 0,
                                                        *voucher.transactionLines, 0, 10),
                 expected);
    }

    void voucherSerialsAndCatalogues()
    {
        const VoucherModel v = payments(25);
        const QList<TransactionModel> page = v.transactionLines->mid(20);
        QCOMPARE(TableValueHelper::getVoucherTableValue(u"$sNo $payee"_s, v, 4, page, 2, 10),
                 u"25 Payee 25"_s);
        // A row past the page's lines keeps only its serial number.
        QCOMPARE(TableValueHelper::getVoucherTableValue(u"$sNo:$payee"_s, v, 7, page, 2, 10),
                 u"28:"_s);

        QStringList keys;
        for (const TemplateValueModel &entry : TableValueHelper::voucherTableValueList())
            keys.append(entry.key + u'=' + entry.label);
        QCOMPARE(keys,
                 (QStringList{u"$sNo=S.NO"_s, u"$payee=Payee"_s, u"$debitAmount=Debit Amount"_s,
                              u"$creditAmount=Credit Amount"_s, u"$narration=Narration"_s}));
        keys.clear();
        for (const TemplateValueModel &entry : TableValueHelper::kotTableList())
            keys.append(entry.key + u'=' + entry.label + u'=' + entry.sample);
        QCOMPARE(keys, (QStringList{u"$sNo=S.NO=..."_s, u"$itemName=Item Name=....."_s,
                                    u"$qty=Quantity=....."_s}));
    }

    // --- Voucher table -----------------------------------------------------------------------

    void voucherTablePrinted()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const VoucherModel v =
            voucher(u"payment"_s, {line(u"payment"_s, cash, account(u"r"_s, u"Rent"_s), 1000),
                                   line(u"payment"_s, cash, account(u"p"_s, u"Power"_s), 250.5),
                                   line(u"payment"_s, cash, account(u"w"_s, u"Water"_s), 80)});
        const auto table =
            PdfTableHelper::getVoucherTable(voucherTable(), v, 0, 10, 1, u"A4"_s, 0, true);
        QCOMPARE(rowTexts(table, 0), (QStringList{u"No"_s, u"Payee"_s, u"Debit"_s, u"Credit"_s}));
        QCOMPARE(rowTexts(table, 2), (QStringList{u"2"_s, u"Power"_s, u"250.50"_s, QString()}));
        const QStringList pages = pagesText({table});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(printedRows(pages.at(0)),
                 (QStringList{u"1 Rent 1000.00"_s, u"2 Power 250.50"_s, u"3 Water 80.00"_s}));
    }

    void voucherTablePages_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("A4 page 3") << u"A4"_s << 2 << serialRange(21, 25, u"%1 Payee %1 10.00"_s);
        QTest::newRow("A4 page 2") << u"A4"_s << 1 << serialRange(11, 20, u"%1 Payee %1 10.00"_s);
        QTest::newRow("Roll80 lists every line")
            << u"Roll80"_s << 0 << serialRange(1, 25, u"%1 Payee %1 10.00"_s);
        QTest::newRow("Roll57 lists every line")
            << u"Roll57"_s << 0 << serialRange(1, 25, u"%1 Payee %1 10.00"_s);
    }

    void voucherTablePages()
    {
        QFETCH(QString, format);
        QFETCH(int, pageNo);
        QFETCH(QStringList, rows);
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const auto table = PdfTableHelper::getVoucherTable(voucherTable(), payments(25), pageNo, 10,
                                                           3, format, 0, false);
        const QStringList pages =
            pagesText({table}, format == u"A4"_s ? pdf::PageFormat::a4()
                                                 : pdf::PageFormat::roll80().withMargins({}));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(printedRows(pages.at(0)), rows);
    }

    void voucherTableStyles()
    {
        Node item = style(u"itemStyle"_s);
        item.tableItemColorMode = u"Even Row"_s;
        item.tableItemBgColor = u"0xFFFF0000"_s;
        item.tableItemBgColor2 = u"0xFF808080"_s;
        item.showNarration = true;
        item.isArabic = true;
        Node node = voucherTable();
        node.children->append(column(u"To"_s, u"To: $payee"_s));
        node.tableStyles = {style(u"headerStyle"_s), item, style(u"footerStyle"_s)};
        VoucherModel v = payments(3);
        (*v.transactionLines)[0].narration = u"Monthly rent"_s;
        const auto table = PdfTableHelper::getVoucherTable(node, v, 0, 10, 1, u"A4"_s, 0, true);
        const auto rows = asTable(table)->rows;
        QCOMPARE(rows.size(), std::size_t(4));
        QCOMPARE(rows.at(1).decoration.fill, QColor(0x80, 0x80, 0x80));
        QCOMPARE(rows.at(2).decoration.fill, QColor(Qt::red));
        QCOMPARE(rows.at(3).decoration.fill, QColor(0x80, 0x80, 0x80));
        // The narration only under the exact payee column; the right-to-left copy everywhere
        // but the serial and payee columns.
        QCOMPARE(rowTexts(table, 1),
                 (QStringList{u"1"_s, u"Payee 1|Monthly rent"_s, u"10.00|10.00"_s, QString(),
                              u"To: Payee 1|To: Payee 1"_s}));
        QCOMPARE(rowTexts(table, 2).at(1), u"Payee 2"_s);

        // Without style nodes: white header, transparent rows, no row frames, grid lines on.
        const auto plain =
            PdfTableHelper::getVoucherTable(voucherTable(), v, 0, 10, 1, u"A4"_s, 0, true);
        QCOMPARE(asTable(plain)->rows.at(0).decoration.fill, QColor(Qt::white));
        QCOMPARE(asTable(plain)->rows.at(1).decoration.fill.alpha(), 0);
        QVERIFY(!asTable(plain)->rows.at(1).decoration.bottom);
        QVERIFY(asTable(plain)->lines);
        node = voucherTable();
        node.showTableBorder = false;
        QVERIFY(
            !asTable(PdfTableHelper::getVoucherTable(node, v, 0, 10, 1, u"A4"_s, 0, true))->lines);
    }

    // --- Job-sheet table ---------------------------------------------------------------------

    void jobSheetRows_data()
    {
        QTest::addColumn<std::optional<QString>>("complaints");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("four pieces, the third empty, blanks after commas gone")
            << std::optional(u"No power, cracked screen ,, battery "_s) << 0
            << QList<QStringList>{{u"1"_s, u"No power"_s, u"1. No power"_s},
                                  {u"2"_s, u"cracked screen"_s, u"2. cracked screen"_s},
                                  {u"3"_s, QString(), u"3. "_s},
                                  {u"4"_s, u"battery"_s, u"4. battery"_s}};
        QTest::newRow("no complaint is one empty piece")
            << std::optional<QString>() << 0 << QList<QStringList>{{u"1"_s, QString(), u"1. "_s}};
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve.append(u"c%1"_s.arg(i));
        QTest::newRow("second page numbers on")
            << std::optional(twelve.join(u", "_s)) << 1
            << QList<QStringList>{{u"11"_s, u"c11"_s, u"11. c11"_s},
                                  {u"12"_s, u"c12"_s, u"12. c12"_s}};
    }

    void jobSheetRows()
    {
        QFETCH(std::optional<QString>, complaints);
        QFETCH(int, pageNo);
        QFETCH(QList<QStringList>, rows);
        const JobSheetModel sheet = jobSheet(complaints);
        const design_studio::JobSheetPaging paging =
            design_studio::jobSheetPaging(TemplateModel(), sheet);
        const auto table = PdfTableHelper::getJobSheetTable(
            jobSheetTable(), sheet, pageNo, 10, paging.pageCount, u"A4"_s,
            design_studio::fillerHeight(10, paging.complaintCount), pageNo + 1 == paging.pageCount);
        // Header, the rows, the filler and the footer.
        QCOMPARE(asTable(table)->rows.size(), std::size_t(rows.size() + 3));
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rowTexts(table, std::size_t(i + 1)), rows.at(i));
    }

    void jobSheetFillerAndFooter_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("height"); // of every one of the three filler cells
        QTest::newRow("3 pieces at 10 on A4: 7 × 23") << 3 << 0 << u"A4"_s << 161.0;
        QTest::newRow("first of two pages keeps 100 below") << 12 << 0 << u"A4"_s << 100.0;
        QTest::newRow("last of two pages, overfull: none") << 12 << 1 << u"A4"_s << 0.0;
        QTest::newRow("a roll fills to its lines") << 3 << 0 << u"Roll80"_s << 161.0;
    }

    void jobSheetFillerAndFooter()
    {
        QFETCH(int, pieces);
        QFETCH(int, pageNo);
        QFETCH(QString, format);
        QFETCH(double, height);
        QStringList complaints;
        for (int i = 1; i <= pieces; ++i)
            complaints.append(u"c%1"_s.arg(i));
        const JobSheetModel sheet = jobSheet(complaints.join(u','));
        const design_studio::JobSheetPaging paging =
            design_studio::jobSheetPaging(TemplateModel(), sheet);
        const bool last = pageNo + 1 == paging.pageCount || format != u"A4"_s;
        const auto table =
            PdfTableHelper::getJobSheetTable(jobSheetTable(), sheet, pageNo, 10, paging.pageCount,
                                             format, design_studio::fillerHeight(10, pieces), last);
        const auto &rows = asTable(table)->rows;
        QCOMPARE(boxHeights(table, rows.size() - 2), (QList<double>{height, height, height}));
        // The footer blanks every placeholder instead of printing ". $itemName".
        QCOMPARE(rowTexts(table, rows.size() - 1), (QStringList{QString(), QString(), u". "_s}));
    }

    void jobSheetFooterHidden()
    {
        Node node = jobSheetTable();
        node.showTableFooter = false;
        const auto table =
            PdfTableHelper::getJobSheetTable(node, jobSheet(u"a"_s), 0, 10, 1, u"A4"_s, 207, true);
        const auto &rows = asTable(table)->rows;
        QCOMPARE(boxHeights(table, rows.size() - 1), (QList<double>{0, 0, 0}));
        QVERIFY(rows.back().decoration.isEmpty());
        QCOMPARE(TableValueHelper::getJobSheetFooterValue(u"Total $qty_1 of $sNo items"_s),
                 u"Total  of  items"_s);
    }

    void jobSheetPrinted()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        Node node = jobSheetTable();
        (*node.children)[2].value = u"Checked"_s;
        const auto table = PdfTableHelper::getJobSheetTable(
            node, jobSheet(u"No power,  loose hinge"_s), 0, 10, 1, u"A4"_s, 184, true);
        const QStringList pages = pagesText({table});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(printedRows(pages.at(0)),
                 (QStringList{u"1 No power Checked"_s, u"2 loose hinge Checked"_s}));
    }

    // --- KOT table ---------------------------------------------------------------------------

    void kotPages_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("A4 page 3: items 21 to 25")
            << u"A4"_s << 2 << serialRange(21, 25, u"%1 Dish %1 %1.0"_s);
        QTest::newRow("Roll80: every item")
            << u"Roll80"_s << 0 << serialRange(1, 25, u"%1 Dish %1 %1.0"_s);
    }

    void kotPages()
    {
        QFETCH(QString, format);
        QFETCH(int, pageNo);
        QFETCH(QStringList, rows);
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        Node item = style(u"itemStyle"_s);
        item.yAlignment = u"Odd Row"_s;
        item.tableItemBgColor = u"0xFFFF0000"_s;
        const auto table = PdfTableHelper::getKotTable(
            kotTable({style(u"headerStyle"_s), item, style(u"footerStyle"_s)}), kotOf(25), pageNo,
            10, 3, format);
        // Row colours count from 1 on every page.
        QCOMPARE(asTable(table)->rows.at(1).decoration.fill, QColor(Qt::red));
        QCOMPARE(asTable(table)->rows.at(2).decoration.fill.alpha(), 0);
        const QStringList pages = pagesText({table}, pdf::PageFormat::roll80().withMargins({}));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(printedRows(pages.at(0)), rows);
    }

    void kotNameCells_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::addColumn<bool>("arabic");
        QTest::addColumn<QList<QStringList>>("rows"); // the first item's rows
        QTest::newRow("one row, variation and note under the name")
            << false << false << QList<QStringList>{{u"1"_s, u"Dish 1|Large|no onion"_s, u"1.0"_s}};
        QTest::newRow("name on its own row")
            << true << false
            << QList<QStringList>{{QString(), u"Dish 1|Large|no onion"_s, QString()},
                                  {u"1"_s, QString(), u"1.0"_s}};
        QTest::newRow("right to left copy but for serial and name")
            << false << true
            << QList<QStringList>{{u"1"_s, u"Dish 1|Large|no onion"_s, u"1.0|1.0"_s}};
        QTest::newRow("separate and right to left")
            << true << true
            << QList<QStringList>{{QString(), u"Dish 1|Large|no onion"_s, u"1.0"_s},
                                  {u"1"_s, QString(), u"1.0"_s}};
    }

    void kotNameCells()
    {
        QFETCH(bool, separate);
        QFETCH(bool, arabic);
        QFETCH(QList<QStringList>, rows);
        KotModel kot = kotOf(3);
        kot.orderItems[0].variationName = u"Large"_s;
        kot.orderItems[0].itemNote = u"no onion"_s;
        Node item = style(u"itemStyle"_s);
        item.tableItemNameIsSeparate = separate;
        item.isArabic = arabic;
        item.fontSize = 12;
        const auto table = PdfTableHelper::getKotTable(
            kotTable({style(u"headerStyle"_s), item, style(u"footerStyle"_s)}), kot, 0, 10, 1,
            u"Roll80"_s);
        QCOMPARE(asTable(table)->rows.size(), std::size_t(1 + 3 * (separate ? 2 : 1)));
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rowTexts(table, std::size_t(i + 1)), rows.at(i));
        // The variation two points smaller, the note one.
        QStringList nameLines;
        const auto cell = asTable(table)->rows.at(1).cells.at(1).child;
        auto stack = std::dynamic_pointer_cast<pdf::Flex>(cell);
        QList<double> sizes;
        for (const auto &child : stack->children)
            if (auto t = std::dynamic_pointer_cast<pdf::Text>(child))
                sizes.append(t->style.size);
        QCOMPARE(sizes, (QList<double>{12, 10, 11}));
    }

    void kotStyleFields()
    {
        // The ticket's own style fields: the header bold by `fullWidth`, not by
        // `tableHeaderIsBold`; grid lines off only by the node's `fullWidth` false.
        Node head = style(u"headerStyle"_s);
        head.tableHeaderIsBold = true;
        Node node = kotTable({head, style(u"itemStyle"_s), style(u"footerStyle"_s)});
        node.showTableBorder = false;
        auto table = PdfTableHelper::getKotTable(node, KotModel(), 0, 10, 1, u"A4"_s);
        QCOMPARE(asTable(table)->rows.size(), std::size_t(1)); // header only
        QVERIFY(asTable(table)->lines);
        auto title = std::dynamic_pointer_cast<pdf::Text>(
            std::dynamic_pointer_cast<pdf::Flex>(asTable(table)->rows.at(0).cells.at(0).child)
                ->children.at(0));
        QVERIFY(!title->style.bold);
        QCOMPARE(asTable(table)->rows.at(0).cells.at(0).padding, QMarginsF(2, 2, 2, 2));
        node.fullWidth = false;
        table = PdfTableHelper::getKotTable(node, kotOf(1), 0, 10, 1, u"A4"_s);
        QVERIFY(!asTable(table)->lines);
    }
};

} // namespace document_tables_test

using document_tables_test::TestDocumentTables;
ORVANE_TEST_MAIN(TestDocumentTables)
#include "tst_document_tables.moc"
