#include "app/helpers/design_studio/template_helper/pdf/document_paging.h"
#include "app/helpers/design_studio/template_helper/pdf/label_sheet.h"
#include "app/utils/pdf/pdf_document.h"
#include "support/outside_readers.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace document_paging_test {

enum class Kind { voucher, purchase, kot, jobSheet };

struct Case
{
    Kind kind = Kind::voucher;
    qsizetype lines = 0;
    std::optional<qint64> itemLinePerPage = std::nullopt;
    std::optional<QString> pageFormat = u"A4"_s;
    bool hsnSummary = false;
    qsizetype summaryRows = 0;
    std::optional<qint64> hsnLinePerPage = std::nullopt;
};

design_studio::InvoicePaging paging(const Case &c)
{
    TemplateModel t;
    t.pageFormat = c.pageFormat;
    t.itemLinePerPage = c.itemLinePerPage;
    t.hsnLinePerPage = c.hsnLinePerPage;
    t.isHsnSummary = c.hsnSummary;
    switch (c.kind) {
    case Kind::voucher: {
        VoucherModel v;
        v.transactionLines = QList<TransactionModel>(c.lines);
        return design_studio::voucherPaging(t, v);
    }
    case Kind::purchase: {
        PurchaseModel p;
        p.itemLines = QList<purchase_model::ItemLine>(c.lines);
        sale_model::TaxData tax;
        tax.taxIdSummary = QList<sale_model::TaxIdSummary>(c.summaryRows);
        p.taxData = tax;
        return design_studio::purchasePaging(t, p);
    }
    case Kind::kot: {
        KotModel k;
        k.orderItems = QList<kot_model::OrderItem>(c.lines);
        return design_studio::kotPaging(t, k);
    }
    case Kind::jobSheet: break;
    }
    return {};
}

TemplateModel labels(const QString &format, std::optional<qint64> perPage,
                     std::optional<qint64> perRow)
{
    TemplateModel t;
    t.pageFormat = format;
    t.noOfItemPerPage = perPage;
    t.noOfItemPerRow = perRow;
    return t;
}

QList<qsizetype> pageSizes(const design_studio::LabelSheet &sheet)
{
    QList<qsizetype> sizes;
    for (const auto &page : sheet.pages)
        sizes.append(page.size());
    return sizes;
}

qsizetype emptyCells(const QList<qsizetype> &page)
{
    return page.count(-1);
}

bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

class TestDocumentPaging : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The sheet's pages, each cell a text naming its label ("L1" for the first label), written
    // out; returns the page sizes and the text of each page.
    std::pair<std::vector<QSizeF>, QStringList> printed(const design_studio::LabelSheet &sheet)
    {
        pdf::Document document;
        int n = 0;
        for (const auto &page : sheet.pages) {
            std::vector<pdf::ElementPtr> cells;
            for (qsizetype item : page)
                cells.push_back(item < 0 ? pdf::ElementPtr() : pdf::text(u"L%1"_s.arg(++n)));
            auto grid = design_studio::labelGrid(std::move(cells), sheet);
            document.addPage(sheet.format, [grid](int, int) { return grid; });
        }
        const QByteArray bytes = document.write();
        const QString path = m_dir.filePath(u"labels.pdf"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        file.close();
        QStringList pages =
            QString::fromUtf8(outside_readers::run(QStandardPaths::findExecutable(u"pdftotext"_s),
                                                   {u"-layout"_s, path, u"-"_s})
                                  .out)
                .split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return {document.pageSizes(), pages};
    }

private Q_SLOTS:
    void documentPages_data()
    {
        QTest::addColumn<Case>("c");
        QTest::addColumn<int>("itemPages");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("roll");
        QTest::addColumn<bool>("hsnPages");
        QTest::newRow("voucher, 10 lines at 10") << Case{.lines = 10} << 1 << 1 << false << false;
        QTest::newRow("voucher, 11 lines") << Case{.lines = 11} << 2 << 2 << false << false;
        QTest::newRow("voucher without lines on A4 still one page")
            << Case{} << 1 << 1 << false << false;
        QTest::newRow("voucher on Roll80, 25 lines")
            << Case{.lines = 25, .pageFormat = u"Roll80"_s} << 3 << 3 << true << false;
        QTest::newRow("voucher without lines on Roll57")
            << Case{.pageFormat = u"Roll57"_s} << 0 << 0 << true << false;
        QTest::newRow("voucher, lines per page 0 counts as 10")
            << Case{.lines = 25, .itemLinePerPage = 0} << 3 << 3 << false << false;
        QTest::newRow("purchase with HSN pages") << Case{.kind = Kind::purchase,
                                                         .lines = 25,
                                                         .hsnSummary = true,
                                                         .summaryRows = 8,
                                                         .hsnLinePerPage = 5}
                                                 << 3 << 5 << false << true;
        QTest::newRow("purchase, summary not asked for")
            << Case{.kind = Kind::purchase, .lines = 25, .summaryRows = 6} << 3 << 3 << false
            << false;
        QTest::newRow("purchase, 5 summary rows stay on the items")
            << Case{.kind = Kind::purchase, .lines = 3, .hsnSummary = true, .summaryRows = 5} << 1
            << 1 << false << false;
        QTest::newRow("KOT on Roll57, 4 items")
            << Case{.kind = Kind::kot, .lines = 4, .pageFormat = u"Roll57"_s} << 1 << 1 << true
            << false;
        QTest::newRow("KOT on A4, 25 items")
            << Case{.kind = Kind::kot, .lines = 25} << 3 << 3 << false << false;
        QTest::newRow("KOT without items, no format: one page")
            << Case{.kind = Kind::kot, .pageFormat = std::nullopt} << 1 << 1 << false << false;
    }

    void documentPages()
    {
        QFETCH(Case, c);
        QFETCH(int, itemPages);
        QFETCH(int, pages);
        QFETCH(bool, roll);
        QFETCH(bool, hsnPages);
        const design_studio::InvoicePaging p = paging(c);
        QCOMPARE(p.itemPageCount, itemPages);
        QCOMPARE(p.pageCount, pages);
        QCOMPARE(p.roll, roll);
        QCOMPARE(p.hasHsnPages, hsnPages);
    }

    void jobSheetPages_data()
    {
        QTest::addColumn<std::optional<QString>>("complaints");
        QTest::addColumn<std::optional<qint64>>("perPage");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("pages");
        QTest::newRow("no complaint: one piece")
            << std::optional<QString>() << std::optional<qint64>(10) << 1 << 1;
        QTest::newRow("empty pieces count")
            << std::optional(u",,"_s) << std::optional<qint64>(10) << 3 << 1;
        QTest::newRow("12 at 10: a page for every ten")
            << std::optional(u"a,b,c,d,e,f,g,h,i,j,k,l"_s) << std::optional<qint64>(10) << 12 << 2;
        QTest::newRow("absent lines per page is 10")
            << std::optional(u"a,b,c,d,e,f,g,h,i,j,k"_s) << std::optional<qint64>() << 11 << 2;
    }

    void jobSheetPages()
    {
        QFETCH(std::optional<QString>, complaints);
        QFETCH(std::optional<qint64>, perPage);
        QFETCH(int, pieces);
        QFETCH(int, pages);
        TemplateModel t;
        t.itemLinePerPage = perPage;
        JobSheetModel j;
        j.problemReportedByTheCustomer = complaints;
        const design_studio::JobSheetPaging p = design_studio::jobSheetPaging(t, j);
        QCOMPARE(p.complaintCount, pieces);
        QCOMPARE(p.pageCount, pages);
        QCOMPARE(design_studio::fillerHeight(p.itemLinePerPage, pieces),
                 std::max(0.0, (p.itemLinePerPage - pieces) * 23.0));
    }

    void pageFormats()
    {
        TemplateModel t;
        t.margin = 10;
        t.pageFormat = u"Roll57"_s;
        pdf::PageFormat f = design_studio::kotPageFormat(t);
        QVERIFY(near(f.width, 57 * pdf::mm) && f.isRoll());
        QCOMPARE(f.margins, QMarginsF(10, 10, 35, 10));
        t.pageFormat = u"A4"_s; // a ticket is a roll whatever it says, paged with even margins
        f = design_studio::kotPageFormat(t);
        QVERIFY(near(f.width, 80 * pdf::mm) && f.isRoll());
        QCOMPARE(f.margins, QMarginsF(10, 10, 10, 10));
        t.pageFormat = u"Roll80"_s; // a job sheet's roll keeps the margin even
        QCOMPARE(design_studio::pagedFormat(t).margins, QMarginsF(10, 10, 10, 10));
        QCOMPARE(design_studio::rollFormat(t).margins, QMarginsF(10, 10, 35, 10));
        t.margin.reset();
        t.pageFormat = u"A5"_s;
        f = design_studio::pagedFormat(t);
        QVERIFY(near(f.width, 148 * pdf::mm) && near(f.height, 210 * pdf::mm));
        QCOMPARE(f.margins, QMarginsF());
    }

    // --- Labels ------------------------------------------------------------------------------

    void labelRepeats()
    {
        QCOMPARE(design_studio::labelItems({2, 0, 1}), (QList<qsizetype>{0, 0, 2}));
        QCOMPARE(design_studio::labelItems({-3, 1}), (QList<qsizetype>{1}));
        QVERIFY(design_studio::labelSheet(labels(u"A4"_s, 10, 2), {0, 0}).pages.isEmpty());
    }

    void labelPages_data()
    {
        QTest::addColumn<TemplateModel>("t");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QList<qsizetype>>("pages");
        QTest::addColumn<qsizetype>("empty"); // cells of the last page
        QTest::addColumn<double>("width");    // millimetres
        QTest::addColumn<bool>("roll");
        QTest::newRow("A4, 70 at 65 a page: the last filled")
            << labels(u"A4"_s, 65, 5) << qint64(70) << QList<qsizetype>{65, 65} << qsizetype(60)
            << 210.0 << false;
        QTest::newRow("A4, exactly two pages")
            << labels(u"A4"_s, 65, 5) << qint64(130) << QList<qsizetype>{65, 65} << qsizetype(0)
            << 210.0 << false;
        QTest::newRow("A6 fills too") << labels(u"A6"_s, 4, 2) << qint64(5)
                                      << QList<qsizetype>{4, 4} << qsizetype(3) << 105.0 << false;
        QTest::newRow("Roll80: one page of all")
            << labels(u"Roll80"_s, 4, 2) << qint64(7) << QList<qsizetype>{7} << qsizetype(0) << 80.0
            << true;
        QTest::newRow("Roll58 is a 58 mm roll")
            << labels(u"Roll58"_s, 1, 1) << qint64(3) << QList<qsizetype>{3} << qsizetype(0) << 58.0
            << true;
        QTest::newRow("no format is A4")
            << labels(QString(), std::nullopt, std::nullopt) << qint64(2) << QList<qsizetype>{1, 1}
            << qsizetype(0) << 210.0 << false;
        TemplateModel none = labels(u"A4"_s, 3, 1);
        none.pageFormat.reset();
        QTest::newRow("absent format is A4, filled")
            << none << qint64(4) << QList<qsizetype>{3, 3} << qsizetype(2) << 210.0 << false;
        TemplateModel custom = labels(u"Custom"_s, 4, 2);
        custom.pageWidth = 100;
        custom.height = 50;
        QTest::newRow("Custom, 10 at 4: not filled")
            << custom << qint64(10) << QList<qsizetype>{4, 4, 2} << qsizetype(0) << 100.0 << false;
        custom.isHeightInfinity = true;
        QTest::newRow("Custom, unbounded: one page")
            << custom << qint64(10) << QList<qsizetype>{10} << qsizetype(0) << 100.0 << true;
        QTest::newRow("labels a page 0 counts as 1")
            << labels(u"A5"_s, 0, 0) << qint64(2) << QList<qsizetype>{1, 1} << qsizetype(0) << 148.0
            << false;
    }

    void labelPages()
    {
        QFETCH(TemplateModel, t);
        QFETCH(qint64, count);
        QFETCH(QList<qsizetype>, pages);
        QFETCH(qsizetype, empty);
        QFETCH(double, width);
        QFETCH(bool, roll);
        const design_studio::LabelSheet sheet = design_studio::labelSheet(t, {count});
        QCOMPARE(pageSizes(sheet), pages);
        QCOMPARE(emptyCells(sheet.pages.last()), empty);
        QVERIFY2(near(sheet.format.width, width * pdf::mm),
                 qPrintable(QString::number(sheet.format.width)));
        QCOMPARE(sheet.format.isRoll(), roll);
        // Empty cells only ever close the last page.
        for (qsizetype p = 0; p + 1 < sheet.pages.size(); ++p)
            QCOMPARE(emptyCells(sheet.pages.at(p)), qsizetype(0));
    }

    void labelMarginsAndCells_data()
    {
        QTest::addColumn<TemplateModel>("t");
        QTest::addColumn<QMarginsF>("margins"); // millimetres
        QTest::addColumn<double>("columnGap");  // millimetres
        QTest::addColumn<double>("rowGap");
        QTest::addColumn<QSizeF>("cell"); // millimetres, of a full page

        TemplateModel roll = labels(u"Roll80"_s, 4, 2);
        roll.margin = 2;
        QTest::newRow("Roll80, margin 2: 27 mm on the right")
            << roll << QMarginsF(2, 2, 27, 2) << 0.0 << 0.0 << QSizeF(25.5, 25.5);
        roll.margin.reset();
        QTest::newRow("Roll80 without margin: none at all")
            << roll << QMarginsF() << 0.0 << 0.0 << QSizeF(40, 40);

        TemplateModel a4 = labels(u"A4"_s, 65, 5);
        a4.horizontalPadding = 5;
        a4.verticalPadding = 8.5;
        a4.margin = 7; // not read by sheets
        // 200 mm across for 5 columns; 280 mm down for 13 rows caps the square.
        QTest::newRow("A4 sheet: paddings as margins, height capped")
            << a4 << QMarginsF(5, 8.5, 5, 8.5) << 0.0 << 0.0 << QSizeF(40, 280.0 / 13);

        TemplateModel custom = labels(u"Custom"_s, 4, 2);
        custom.pageWidth = 100;
        custom.height = 200;
        custom.horizontalPadding = 5;
        custom.verticalPadding = 10;
        custom.aspectRatio = 0.5;
        custom.margin = 1;
        QTest::newRow("Custom gaps in millimetres, aspect ratio")
            << custom << QMarginsF(1, 1, 1, 1) << 5.0 << 10.0 << QSizeF(46.5, 23.25);
        custom.height = 40;
        // Two rows and one gap in 38 mm.
        QTest::newRow("Custom cell capped by the page")
            << custom << QMarginsF(1, 1, 1, 1) << 5.0 << 10.0 << QSizeF(46.5, 14);
    }

    void labelMarginsAndCells()
    {
        QFETCH(TemplateModel, t);
        QFETCH(QMarginsF, margins);
        QFETCH(double, columnGap);
        QFETCH(double, rowGap);
        QFETCH(QSizeF, cell);
        const design_studio::LabelSheet sheet = design_studio::labelSheet(t, {4});
        const QMarginsF m = sheet.format.margins;
        QVERIFY2(
            near(m.left(), margins.left() * pdf::mm) && near(m.top(), margins.top() * pdf::mm) &&
                near(m.right(), margins.right() * pdf::mm) &&
                near(m.bottom(), margins.bottom() * pdf::mm),
            qPrintable(u"%1 %2 %3 %4"_s.arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom())));
        QVERIFY(near(sheet.columnGap, columnGap * pdf::mm));
        QVERIFY(near(sheet.rowGap, rowGap * pdf::mm));
        const QSizeF size = sheet.cellSize(sheet.perPage);
        QVERIFY2(near(size.width(), cell.width() * pdf::mm) &&
                     near(size.height(), cell.height() * pdf::mm),
                 qPrintable(u"%1 x %2"_s.arg(size.width() / pdf::mm).arg(size.height() / pdf::mm)));
    }

    void labelGridPrinted()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        TemplateModel roll = labels(u"Roll80"_s, 1, 2);
        roll.margin = 2;
        auto [sizes, pages] = printed(design_studio::labelSheet(roll, {7}));
        QCOMPARE(sizes.size(), std::size_t(1));
        // Four rows of 25.5 mm between margins of 2 mm.
        QVERIFY2(near(sizes.at(0).height(), (4 * 25.5 + 4) * pdf::mm),
                 qPrintable(QString::number(sizes.at(0).height() / pdf::mm)));
        QStringList rows = pages.at(0).split(u'\n', Qt::SkipEmptyParts);
        for (QString &r : rows)
            r = r.simplified();
        rows.removeAll(QString());
        QCOMPARE(rows, (QStringList{u"L1 L2"_s, u"L3 L4"_s, u"L5 L6"_s, u"L7"_s}));

        auto [a4Sizes, a4Pages] = printed(design_studio::labelSheet(labels(u"A4"_s, 65, 5), {70}));
        QCOMPARE(a4Sizes.size(), std::size_t(2));
        QCOMPARE(a4Pages.at(1).simplified(), u"L66 L67 L68 L69 L70"_s);
    }
};

} // namespace document_paging_test

using document_paging_test::TestDocumentPaging;
ORVANE_TEST_MAIN(TestDocumentPaging)
#include "tst_document_paging.moc"
