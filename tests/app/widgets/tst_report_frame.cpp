// The report frame as a report stands on it: its pages in both variants (the page count and the
// rows of a page, an empty report, "All" over an empty report and then a load), its sort and
// column filters over the rows in memory, its footers over every row the filters keep on every
// page, and its workbook, whose "Total:" line counts every exported row and whose dates are the
// "dd-MM-yyyy" texts the grid shows.
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/report_frame/report_columns.h"
#include "app/widgets/report_frame/report_frame_view.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QComboBox>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

struct Line
{
    QString name;
    std::optional<double> amount;
    QDateTime date;
};

// `count` lines: amounts 1, 2, ... except that `gaps` of them, from the first, have none.
QList<Line> lines(int count, int gaps = 0)
{
    QList<Line> out;
    for (int n = 1; n <= count; ++n)
        out.append({u"Line %1"_s.arg(n, 3, 10, QChar(u'0')),
                    n <= gaps ? std::nullopt : std::optional<double>(n),
                    QDateTime(QDate(2026, 9, 1 + n % 28), QTime(10, 0))});
    return out;
}

class FrameController : public ReportFrameController
{
public:
    FrameController()
        : ReportFrameController(QDate(2026, 9, 1))
    {}

    QList<Line> next;
    api::RecordList<Line> rows{
        [this](api::Query) -> QCoro::Task<api::Result<QList<Line>>> { co_return next; }};
    void getReports() override { rows.setParams({{u"from"_s, fromDate()}}); }
};

grid::RecordColumns<Line> lineColumns()
{
    using namespace report_frame;
    grid::RecordColumns<Line> c;
    c.add(grid::serialColumn(10));
    c.add(textColumn(u"Name"_s, u"name"_s, 30, true, grid::FooterKind::label),
          [](const Line &l) { return grid::gridValue(l.name); });
    c.add(dateColumn(u"Date"_s, u"date"_s, 20),
          [](const Line &l) { return grid::gridValue(l.date); });
    c.add(figureColumn(u"Amount"_s, u"amount"_s, 20, u"#,###.##"_s, true),
          [](const Line &l) { return grid::gridValue(l.amount); });
    return c;
}

struct Frame
{
    explicit Frame(report_frame::Paging paging)
    {
        view = new ReportFrameView(
            &controller,
            {.title = u"Frame"_s,
             .paging = paging,
             .exports = {.excelTitle = u"Frame Report"_s, .totalFields = {u"amount"_s}}},
            false, &window);
        grid = new RecordGrid<Line>(lineColumns());
        view->showRows(grid, &controller.rows);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(1366, 768);
        window.show();
    }
    // Loads `count` lines and waits until they are on screen.
    bool load(QList<Line> given)
    {
        const qint64 count = given.size();
        controller.next = std::move(given);
        controller.getReports();
        return QTest::qWaitFor(
            [&] { return !controller.rows.isLoading() && grid->state().totalRows() == count; });
    }
    QString footer(const QString &field) const
    {
        return grid->footerText(grid->model()->columnOf(field));
    }

    QWidget window;
    FrameController controller;
    ReportFrameView *view = nullptr;
    RecordGrid<Line> *grid = nullptr;
};

} // namespace

class TstReportFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pages_data()
    {
        QTest::addColumn<bool>("paged");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("onPage");
        QTest::newRow("paged, the fifth page of 120 at 25") << true << 120 << 5 << 5 << 20;
        QTest::newRow("paged, no rows") << true << 0 << 1 << 0 << 0;
        QTest::newRow("single page of 120") << false << 120 << 1 << 1 << 120;
        QTest::newRow("single page, no rows") << false << 0 << 1 << 0 << 0;
    }
    void pages()
    {
        QFETCH(bool, paged);
        QFETCH(int, rows);
        QFETCH(int, page);
        QFETCH(int, pageCount);
        QFETCH(int, onPage);
        Frame f(paged ? report_frame::Paging::paged : report_frame::Paging::singlePage);
        QVERIFY(f.load(lines(rows)));
        QCOMPARE(f.grid->pager()->isVisible(), paged);
        f.grid->requestPage(page);
        QTRY_COMPARE(f.grid->state().page(), page);
        QCOMPARE(f.grid->state().pageCount(), pageCount);
        QCOMPARE(f.grid->model()->rowCount(), onPage);
    }

    // "All" chosen while the report is empty, then a load that brings rows: one page of them.
    void allOverAnEmptyReport()
    {
        Frame f(report_frame::Paging::paged);
        QVERIFY(f.load({}));
        QComboBox *sizes = f.grid->pager()->perPage();
        Q_EMIT sizes->activated(sizes->findText(u"All"_s));
        QTRY_COMPARE(f.grid->pageSize(), 0);
        QCOMPARE(f.grid->state().pageCount(), 0);
        QVERIFY(f.load(lines(60)));
        QTRY_COMPARE(f.grid->model()->rowCount(), 60);
        QCOMPARE(f.grid->state().pageCount(), 1);
    }

    // Ascending puts the lines without an amount first; a filter that keeps nothing shows an
    // empty page and no pages.
    void sortAndFilter()
    {
        Frame f(report_frame::Paging::paged);
        QVERIFY(f.load(lines(40).mid(5) + lines(2, 2)));
        f.grid->setSort(grid::GridSort{u"amount"_s, grid::SortOrder::ascending});
        QTRY_COMPARE(f.grid->state().sort()->field, u"amount"_s);
        QCOMPARE(f.grid->model()->text(0, f.grid->model()->columnOf(u"amount"_s)), QString());
        QCOMPARE(f.grid->model()->text(1, f.grid->model()->columnOf(u"amount"_s)), QString());
        QCOMPARE(f.grid->model()->text(2, f.grid->model()->columnOf(u"amount"_s)), u"6"_s);
        f.grid->setFilterRows({{u"name"_s, u"Equals"_s, u"Line 999"_s}});
        QTRY_COMPARE(f.grid->state().pageCount(), 0);
        QCOMPARE(f.grid->model()->rowCount(), 0);
        QCOMPARE(f.footer(u"amount"_s), u"0.00"_s);
    }

    // The footers add up every row the filters keep, not the 25 on screen.
    void footersOverEveryFilteredRow_data()
    {
        QTest::addColumn<bool>("paged");
        QTest::newRow("paged") << true;
        QTest::newRow("single page") << false;
    }
    void footersOverEveryFilteredRow()
    {
        QFETCH(bool, paged);
        Frame f(paged ? report_frame::Paging::paged : report_frame::Paging::singlePage);
        QVERIFY(f.load(lines(30)));
        QTRY_COMPARE(f.footer(u"amount"_s), u"465.00"_s); // 1 + ... + 30
        QCOMPARE(f.footer(u"name"_s), u"Total"_s);
        // "Line 01x": lines 10 to 19.
        f.grid->setFilterRows({{u"name"_s, u"Starts with"_s, u"Line 01"_s}});
        QTRY_COMPARE(f.footer(u"amount"_s), u"145.00"_s);

        f.grid->setFilterRows({});
        QVERIFY(f.load({{u"One"_s, 1234.5, {}}}));
        QTRY_COMPARE(f.footer(u"amount"_s), u"1234.50"_s);

        // A long list's page may show before its other rows are made: the footers follow them.
        QVERIFY(f.load(lines(12000)));
        QTRY_COMPARE(f.footer(u"amount"_s), u"72006000.00"_s);
    }

    // The workbook of a paged grid: every filtered row, each counted in the "Total:" line at
    // row n + 7, its date the text the grid shows.
    void workbook()
    {
        Frame f(report_frame::Paging::paged);
        QVERIFY(f.load(lines(30)));
        f.grid->setFilterRows({{u"name"_s, u"Starts with"_s, u"Line 01"_s}});
        QTRY_COMPARE(f.grid->state().totalRows(), 10);
        QTemporaryDir folder;
        f.view->exportTarget.folder = folder.path();
        f.view->exportTarget.businessName = u"Shop"_s;
        f.view->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(f.view->exportTo(report_frame::Export::excel));
        QCOMPARE(QFileInfo(path).fileName(), u"Shop-Reports-Frame Report.xlsx"_s);
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QCOMPARE(cells[u"A17"_s][u"value"_s].toString(), u"Total:"_s);
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s), QStringList{u"145"_s});
        QCOMPARE(cells[u"B2"_s][u"value"_s].toString(), u"Line 010"_s);
        QCOMPARE(cells[u"C2"_s][u"type"_s].toString(), u"s"_s);
        QCOMPARE(cells[u"C2"_s][u"value"_s].toString(), u"11-09-2026"_s);
        QVERIFY(cells.contains(u"B11"_s) && !cells.contains(u"B12"_s));
    }

    // Reset puts the period back on the opening day; a report may empty it instead.
    void resetKeepsTheOpeningDay()
    {
        FrameController c;
        c.period = DatePeriod::Range{QDate(2026, 8, 1), QDate(2026, 8, 31)};
        c.resetHandler();
        QCOMPARE(c.fromDate(), u"01-09-2026"_s);
        QCOMPARE(c.toDate(), u"01-09-2026"_s);
        QVERIFY(!c.rows.hasLoaded() && !c.rows.isLoading());
    }
};

ORVANE_TEST_MAIN(TstReportFrame)
#include "tst_report_frame.moc"
