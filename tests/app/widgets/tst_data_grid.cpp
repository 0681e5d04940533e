#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/pagination_widget_v2.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QThreadPool>
#include <QVBoxLayout>

#include <functional>
#include <limits>
#include <numeric>

using namespace Qt::StringLiterals;
using namespace grid;
using namespace look_test;

Q_DECLARE_METATYPE(grid::GridSort)
Q_DECLARE_METATYPE(grid::GridValue)
Q_DECLARE_METATYPE(QList<grid::GridValue>)
Q_DECLARE_METATYPE(QList<grid::GridFilterRow>)

namespace {

// The sale lines the grid tests page through: invoice numbers S-1 ... S-n, totals of 10.5 times
// the position, and every tenth total missing.
struct SaleLine
{
    QString voucherNo;
    std::optional<double> finalTotal;
    QString party;
    QDateTime date;
};

QList<SaleLine> saleLines(int count)
{
    QList<SaleLine> lines;
    for (int i = 1; i <= count; ++i) {
        SaleLine line;
        line.voucherNo = u"S-%1"_s.arg(i);
        if (i % 10 != 0)
            line.finalTotal = i * 10.5;
        line.party = i % 2 ? u"Ravi Traders"_s : u"anil stores"_s;
        line.date = QDateTime(QDate(2026, 1, 1).addDays(i), QTime(10, 0));
        lines.append(line);
    }
    return lines;
}

RecordColumns<SaleLine> saleColumns(int extraColumns = 0)
{
    RecordColumns<SaleLine> columns;
    columns
        .add({.title = u"S/n"_s,
              .field = u"sn"_s,
              .type = ColumnType::number,
              .width = 5,
              .frozen = true,
              .footer = FooterKind::label})
        .add({.title = u"Invoice No"_s, .field = u"voucherNo"_s, .width = 10, .frozen = true},
             [](const SaleLine &s) { return GridValue(s.voucherNo); })
        .add({.title = u"Date"_s,
              .field = u"date"_s,
              .type = ColumnType::date,
              .pattern = u"dd-MM-yyyy"_s,
              .width = 10},
             [](const SaleLine &s) { return GridValue(s.date); })
        .add({.title = u"Party"_s, .field = u"party"_s, .width = 15},
             [](const SaleLine &s) { return GridValue(s.party); })
        .add({.title = u"Internal"_s, .field = u"internal"_s, .width = 10, .hidden = true},
             [](const SaleLine &) { return GridValue(u"secret"_s); })
        .add({.title = u"Total"_s,
              .field = u"finalTotal"_s,
              .type = ColumnType::number,
              .pattern = u"#,###.##"_s,
              .width = 10,
              .alignment = Qt::AlignRight,
              .footer = FooterKind::sum},
             [](const SaleLine &s) {
                 return s.finalTotal ? GridValue(*s.finalTotal) : GridValue();
             });
    for (int i = 0; i < extraColumns; ++i) {
        columns.add(
            {.title = u"Extra %1"_s.arg(i + 1), .field = u"extra%1"_s.arg(i), .width = 8},
            [i](const SaleLine &s) { return GridValue(u"%1-%2"_s.arg(s.voucherNo).arg(i)); });
    }
    return columns;
}

// A grid over `count` sale lines in a shown window.
struct GridFixture
{
    explicit GridFixture(int count, int pageSize, int extraColumns = 0, QSize size = {1366, 768})
        : columns(saleColumns(extraColumns))
        , rows(columns.rows(saleLines(count)))
    {
        grid = new DataGrid(columns.columns(), &window);
        // A wide report keeps its columns' widths and scrolls sideways.
        if (extraColumns > 0)
            grid->setStyleOptions({.borderRadius = 10, .isScaleMode = false, .rowHeight = 50});
        grid->setClientRows(rows);
        grid->setPageSize(pageSize);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QStringList column(const QString &field) const
    {
        QStringList texts;
        const int at = grid->model()->columnOf(field);
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts.append(grid->model()->text(row, at));
        return texts;
    }

    RecordColumns<SaleLine> columns;
    QList<GridRow> rows;
    QWidget window;
    DataGrid *grid = nullptr;
};

// A page source that records every request and answers from rows in memory at once.
// The owner of a server grid's pages, answering each request at once from the rows it holds.
struct RecordingSource
{
    DataGrid *grid;
    QList<GridRow> rows;
    QList<GridPageRequest> requests;

    DataGrid::PageOwner owner()
    {
        return [this](const GridPageRequest &request) {
            requests.append(request);
            const GridPage page = clientPage(rows, grid->model()->columns(), request);
            grid->showServerPage(request.page, page, {});
        };
    }
};

std::optional<GridSort> sortOf(const QString &field, SortOrder order)
{
    return GridSort{field, order};
}

QStringList invoicesOf(const QList<GridRow> &rows)
{
    QStringList out;
    for (const GridRow &row : rows)
        out.append(row.cell(u"voucherNo"_s).text());
    return out;
}

// Lets every page being cut on a worker come back and be shown (or dropped), and any cut that
// was waiting for it run and come back too.
void settle()
{
    for (int turn = 0; turn < 4; ++turn) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}

// A grid over more client rows than the window's thread filters and sorts itself, its first page
// on screen.
struct LargeGridFixture : GridFixture
{
    static constexpr int count = int(DataGrid::clientPagesOffThreadFrom) + 500;

    explicit LargeGridFixture(int pageSize = 25)
        : GridFixture(count, pageSize)
    {
        settle();
    }
};

} // namespace

class TestDataGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void clientPages_data();
    void clientPages();
    void footerSumsThePageOnScreen();
    void cellsKeepTheirValue_data();
    void cellsKeepTheirValue();
    void sorting_data();
    void sorting();
    void textSortFollowsCharacterOrder_data();
    void textSortFollowsCharacterOrder();
    void numberSortFollowsValueOrder_data();
    void numberSortFollowsValueOrder();
    void aSortedPageIsThatPageOfTheWholeList_data();
    void aSortedPageIsThatPageOfTheWholeList();
    void headerClicksCycleTheSort();
    void sortOrFilterChangeAsksForPageOneAgain();
    void filterRowsComeOutInTheOrderSet();
    void filtersSetAwayFromTheRowShowInIt();
    void filterPredicate_data();
    void filterPredicate();
    void textFiltersCompareAsQtDoes_data();
    void textFiltersCompareAsQtDoes();
    void narrowedFilterKeepsWhatAWholeOneKeeps_data();
    void narrowedFilterKeepsWhatAWholeOneKeeps();
    void filterMatchingNothingShowsTheEmptyState();
    void rowsShownStayDimmedWhileTheNextPageLoads();
    void largeClientPagesAreCutOnAWorker_data();
    void largeClientPagesAreCutOnAWorker();
    void onlyTheLatestLargeClientPageIsShown();
    void largeRowsReplacedKeepTheirPageOrTheLast();
    void frozenColumnsStayInViewAndHiddenOnesAreNotDrawn();
    void partsShowWithTheGridHoweverItIsBuilt_data();
    void partsShowWithTheGridHoweverItIsBuilt();
    void titlesArePaintedAgainOnlyWhenTheyChange();
    void scaledColumnsFitWhereTheirLeastWidthsDo_data();
    void scaledColumnsFitWhereTheirLeastWidthsDo();
    void numberPatternsInCells();
    void pagerDrivesThePageAndItsSize();
    void selectAndCheckboxModes();
    void cellsDrawnAsTheStyleDrawsThem_data();
    void cellsDrawnAsTheStyleDrawsThem();
    void screenshots_data();
    void screenshots();
};

void TestDataGrid::clientPages_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("firstInvoice");
    QTest::newRow("page 1 of 5") << 25 << 1 << 25 << 5 << u"S-1"_s;
    QTest::newRow("page 5 holds the last 20") << 25 << 5 << 20 << 5 << u"S-101"_s;
    QTest::newRow("past the last page: empty") << 25 << 6 << 0 << 5 << QString();
    QTest::newRow("single page holds all 120") << 0 << 1 << 120 << 1 << u"S-1"_s;
    QTest::newRow("page size above the rows") << 500 << 1 << 120 << 1 << u"S-1"_s;
}

void TestDataGrid::clientPages()
{
    QFETCH(int, pageSize);
    QFETCH(int, page);
    QFETCH(int, rowCount);
    QFETCH(int, pageCount);
    QFETCH(QString, firstInvoice);
    GridFixture f(120, pageSize);
    f.grid->requestPage(page);
    QCOMPARE(f.grid->model()->rowCount(), rowCount);
    QCOMPARE(f.grid->state().pageCount(), pageCount);
    QCOMPARE(f.grid->state().rows().size(), rowCount);
    QCOMPARE(f.grid->state().totalRows(), 120);
    QCOMPARE(f.column(u"voucherNo"_s).value(0), firstInvoice);
    // The pager shows only when pages are asked for.
    QCOMPARE(f.grid->pager()->isVisible(), pageSize > 0);
    if (pageSize == 25 && page == 5) {
        QCOMPARE(f.grid->pager()->detailsText(), u"Showing 101 to 120 of 120 results"_s);
        QCOMPARE(f.grid->pager()->pageText(), u"Page 5 of 5"_s);
    }
}

void TestDataGrid::footerSumsThePageOnScreen()
{
    useTheme(0, false);
    GridFixture f(120, 25);
    f.grid->requestPage(5);
    // Rows 101..120, without the missing totals of 110 and 120.
    double expected = 0;
    for (int i = 101; i <= 120; ++i)
        expected += i % 10 ? i * 10.5 : 0;
    const int total = f.grid->model()->columnOf(u"finalTotal"_s);
    QCOMPARE(f.grid->footerText(total), formatting::twoDecimals(expected));
    QCOMPARE(f.grid->footerText(total), u"20790.00"_s);
    QCOMPARE(f.grid->footerText(f.grid->model()->columnOf(u"sn"_s)), u"Total"_s);
    QCOMPARE(f.grid->footerText(f.grid->model()->columnOf(u"party"_s)), QString());

    // The sum is drawn in the success green.
    QCOMPARE(ThemeHelper::roles().success, QColor(0xFF3BCF88));
    QVERIFY(countPixels(f.grid->footer()->grab().toImage(), QColor(0xFF3BCF88), 10) > 10);

    // A single page sums every row.
    f.grid->setPageSize(0);
    double all = 0;
    for (int i = 1; i <= 120; ++i)
        all += i % 10 ? i * 10.5 : 0;
    QCOMPARE(f.grid->footerText(total), formatting::twoDecimals(all));
}

// A cell keeps one value of one kind in place; copied, moved or written over a cell of another
// kind, it must still read as the value it was made from.
void TestDataGrid::cellsKeepTheirValue_data()
{
    QTest::addColumn<GridValue>("value");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    QTest::newRow("nothing") << GridValue() << true << 0.0 << 0.0 << QString();
    QTest::newRow("text") << GridValue(u"Ravi Traders"_s) << false << 0.0 << 0.0
                          << u"Ravi Traders"_s;
    QTest::newRow("empty text") << GridValue(QString()) << true << 0.0 << 0.0 << QString();
    QTest::newRow("number") << GridValue(1200.5) << false << 1200.5 << 1200.5 << QString();
    QTest::newRow("date") << GridValue(when) << false << double(when.toMSecsSinceEpoch()) << 0.0
                          << QString();
    QTest::newRow("invalid date") << GridValue(QDateTime()) << true << 0.0 << 0.0 << QString();
}

void TestDataGrid::cellsKeepTheirValue()
{
    QFETCH(GridValue, value);
    QFETCH(bool, empty);
    QFETCH(double, number);
    QFETCH(double, amount);
    QFETCH(QString, text);
    const auto check = [&](const GridCell &cell) {
        QCOMPARE(cell.value(), value);
        QCOMPARE(cell.isEmpty(), empty);
        QCOMPARE(cell.number(), number);
        QCOMPARE(cell.amount(), amount);
        QCOMPARE(cell.text(), text);
        QCOMPARE(cell.isDate(), std::holds_alternative<QDateTime>(value));
        QCOMPARE(cell.hasNumber(), !empty && (std::holds_alternative<double>(value) ||
                                              std::holds_alternative<QDateTime>(value)));
    };
    const GridCell made(value);
    check(made);
    GridCell copied(made);
    check(copied);
    GridCell moved(std::move(copied));
    check(moved);
    // Written over a cell of every other kind, and then over by one.
    const QList<GridValue> others{GridValue(), GridValue(u"other"_s), GridValue(7.25),
                                  GridValue(QDateTime(QDate(2025, 1, 2), QTime(), Qt::UTC))};
    for (const GridValue &other : others) {
        GridCell target(other);
        target = made;
        check(target);
        GridCell moveTarget(other);
        moveTarget = GridCell(value);
        check(moveTarget);
        GridCell overwritten(value);
        overwritten = GridCell(other);
        QCOMPARE(overwritten.value(), other);
    }
    check(made);
}

void TestDataGrid::sorting_data()
{
    QTest::addColumn<GridSort>("sort");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("number descending: largest first")
        << GridSort{u"finalTotal"_s, SortOrder::descending}
        << QStringList{u"S-3"_s, u"S-2"_s, u"S-1"_s, u"S-4"_s};
    QTest::newRow("number ascending: empty first")
        << GridSort{u"finalTotal"_s, SortOrder::ascending}
        << QStringList{u"S-4"_s, u"S-1"_s, u"S-2"_s, u"S-3"_s};
    QTest::newRow("text by characters") << GridSort{u"party"_s, SortOrder::ascending}
                                        << QStringList{u"S-3"_s, u"S-4"_s, u"S-1"_s, u"S-2"_s};
    QTest::newRow("date descending") << GridSort{u"date"_s, SortOrder::descending}
                                     << QStringList{u"S-2"_s, u"S-4"_s, u"S-3"_s, u"S-1"_s};
    QTest::newRow("none keeps the order") << GridSort{u"finalTotal"_s, SortOrder::none}
                                          << QStringList{u"S-1"_s, u"S-2"_s, u"S-3"_s, u"S-4"_s};
}

void TestDataGrid::sorting()
{
    QFETCH(GridSort, sort);
    QFETCH(QStringList, expected);
    const QDate day(2026, 3, 1);
    QList<GridRow> rows{
        {{u"voucherNo"_s, u"S-1"_s},
         {u"finalTotal"_s, 9.5},
         {u"party"_s, u"Zoya"_s},
         {u"date"_s, QDateTime(day, QTime(9, 0))}},
        {{u"voucherNo"_s, u"S-2"_s},
         {u"finalTotal"_s, 1200.0},
         {u"party"_s, u"zeta"_s},
         {u"date"_s, QDateTime(day.addDays(3), QTime(9, 0))}},
        {{u"voucherNo"_s, u"S-3"_s},
         {u"finalTotal"_s, 1200.5},
         {u"party"_s, u"Anil"_s},
         {u"date"_s, QDateTime(day.addDays(1), QTime(9, 0))}},
        {{u"voucherNo"_s, u"S-4"_s},
         {u"party"_s, u"Ravi"_s},
         {u"date"_s, QDateTime(day.addDays(2), QTime(9, 0))}},
    };
    const QList<GridColumn> columns{{.field = u"voucherNo"_s},
                                    {.field = u"finalTotal"_s, .type = ColumnType::number},
                                    {.field = u"party"_s},
                                    {.field = u"date"_s, .type = ColumnType::date}};
    GridPageRequest request;
    request.sort = sort;
    const GridPage page = clientPage(rows, columns, request);
    QStringList order;
    for (const GridRow &row : page.rows)
        order.append(row.cell(u"voucherNo"_s).text());
    QCOMPARE(order, expected);
}

// Texts are ordered by their first characters packed into words before they are compared
// whole: texts alike in those characters, texts that end inside them and characters outside
// the basic plane must still come out in character order, equal texts in their first order.
void TestDataGrid::textSortFollowsCharacterOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("alike in the first twelve characters")
        << QStringList{u"Customer Name 12"_s, u"Customer Name 1"_s, u"Customer Name 2"_s,
                       u"Customer Name 10"_s, u"Customer 2"_s}
        << QStringList{u"Customer 2"_s, u"Customer Name 1"_s, u"Customer Name 10"_s,
                       u"Customer Name 12"_s, u"Customer Name 2"_s};
    QTest::newRow("a text ending inside another's start")
        << QStringList{u"abcd"_s, u"ab"_s + QChar(0), u"ab"_s, u"ab"_s + QChar(0) + u"c"_s, u"a"_s}
        << QStringList{u"a"_s, u"ab"_s, u"ab"_s + QChar(0), u"ab"_s + QChar(0) + u"c"_s, u"abcd"_s};
    QTest::newRow("equal texts keep their order, case counts")
        << QStringList{u"Same text here"_s, u"same"_s, u"Same text here"_s, u"SAME"_s}
        << QStringList{u"SAME"_s, u"Same text here"_s, u"Same text here"_s, u"same"_s};
    QStringList beyondPlane{u"\U0001F600 smile"_s, u"\uFF5E wave"_s, u"\uD7FF"_s, u"z"_s};
    QStringList byCompare = beyondPlane;
    std::stable_sort(byCompare.begin(), byCompare.end(),
                     [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    QTest::newRow("characters outside the basic plane") << beyondPlane << byCompare;
}

void TestDataGrid::textSortFollowsCharacterOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    QList<GridRow> rows;
    for (qsizetype i = 0; i < texts.size(); ++i)
        rows.append({{u"n"_s, double(i)}, {u"party"_s, texts[i]}});
    sortRows(rows, GridSort{u"party"_s, SortOrder::ascending});
    QStringList order;
    QList<double> positions;
    for (const GridRow &row : std::as_const(rows)) {
        order.append(row.cell(u"party"_s).text());
        positions.append(row.cell(u"n"_s).number());
    }
    QCOMPARE(order, expected);
    // Equal texts stay in the order they came in.
    for (qsizetype i = 1; i < order.size(); ++i) {
        if (order[i] == order[i - 1])
            QVERIFY(positions[i - 1] < positions[i]);
    }
    sortRows(rows, GridSort{u"party"_s, SortOrder::descending});
    std::reverse(expected.begin(), expected.end());
    order.clear();
    for (const GridRow &row : std::as_const(rows))
        order.append(row.cell(u"party"_s).text());
    QCOMPARE(order, expected);
}

// Numbers and dates are ordered by keys made of their bits, a digit at a time: negative values,
// both zeros, infinities, values alike in their high digits and dates before 1970 must come out
// as a comparison of the values orders them, equal values and empty cells in the order they came.
void TestDataGrid::numberSortFollowsValueOrder_data()
{
    QTest::addColumn<QList<GridValue>>("values");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("signs, zeros, infinities, empty")
        << QList<GridValue>{5.0,     -0.0, -2.5, GridValue(), inf, 0.0,         -inf,  1e-300,
                            -1e-300, nan,  5.0,  -2.5,        0.0, GridValue(), 1e300, -0.0};
    QTest::newRow("alike in the high digits")
        << QList<GridValue>{1000000.25, 1000000.5, 1000000.0,   1000000.25, 1000001.0,
                            999999.75,  1000000.5, -1000000.25, -1000000.5};
    const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    QTest::newRow("dates either side of 1970")
        << QList<GridValue>{noon,
                            QDateTime(QDate(1969, 12, 31), QTime(23, 0), Qt::UTC),
                            noon.addMSecs(1),
                            QDateTime(),
                            noon,
                            QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC),
                            QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)};
}

void TestDataGrid::numberSortFollowsValueOrder()
{
    QFETCH(QList<GridValue>, values);
    QList<GridRow> rows;
    for (qsizetype i = 0; i < values.size(); ++i)
        rows.append({{u"n"_s, double(i)}, {u"v"_s, values[i]}});
    // What a comparison of the cells says: empty first, then by value, ties in their order.
    QList<qsizetype> expected(values.size());
    std::iota(expected.begin(), expected.end(), qsizetype(0));
    const auto before = [&](qsizetype a, qsizetype b) {
        const GridCell x(values[a]);
        const GridCell y(values[b]);
        if (x.isEmpty() != y.isEmpty())
            return x.isEmpty();
        return !x.isEmpty() && x.number() < y.number();
    };
    std::stable_sort(expected.begin(), expected.end(), before);
    const auto order = [](const QList<GridRow> &sorted) {
        QList<qsizetype> positions;
        for (const GridRow &row : sorted)
            positions.append(qsizetype(row.cell(u"n"_s).number()));
        return positions;
    };
    QList<GridRow> ascending = rows;
    sortRows(ascending, GridSort{u"v"_s, SortOrder::ascending});
    QCOMPARE(order(ascending), expected);

    // Descending: largest first, ties still in their order.
    std::iota(expected.begin(), expected.end(), qsizetype(0));
    std::stable_sort(expected.begin(), expected.end(),
                     [&](qsizetype a, qsizetype b) { return before(b, a); });
    QList<GridRow> descending = rows;
    sortRows(descending, GridSort{u"v"_s, SortOrder::descending});
    QCOMPARE(order(descending), expected);

    // The grid keeps the keys of the column it sorted: sorted the other way, and then as first
    // asked, it reads them instead of the rows.
    const QList<GridColumn> columns{{.field = u"n"_s}, {.field = u"v"_s}};
    FilterMemo memo;
    const auto sorted = [&](SortOrder way) {
        return order(clientPage(rows, columns, {.sort = GridSort{u"v"_s, way}}, {}, &memo).rows);
    };
    const QList<qsizetype> ascendingOrder = order(ascending);
    QCOMPARE(sorted(SortOrder::ascending), ascendingOrder);
    QCOMPARE(sorted(SortOrder::descending), expected);
    QCOMPARE(sorted(SortOrder::ascending), ascendingOrder);
}

// A page of a sorted list is picked from the list rather than the list sorted whole: every page
// must hold the rows the whole sorted list holds there, ties in the list's order, whichever page
// and size, with and without what the grid keeps between requests.
void TestDataGrid::aSortedPageIsThatPageOfTheWholeList_data()
{
    QTest::addColumn<GridSort>("sort");
    QTest::newRow("number ascending") << GridSort{u"v"_s, SortOrder::ascending};
    QTest::newRow("number descending") << GridSort{u"v"_s, SortOrder::descending};
    QTest::newRow("text ascending") << GridSort{u"t"_s, SortOrder::ascending};
    QTest::newRow("text descending") << GridSort{u"t"_s, SortOrder::descending};
}

void TestDataGrid::aSortedPageIsThatPageOfTheWholeList()
{
    QFETCH(GridSort, sort);
    QList<GridRow> rows;
    for (int i = 0; i < 400; ++i) {
        // Few values, so most rows tie; every ninth cell empty.
        const GridValue v = i % 9 == 0 ? GridValue() : GridValue(double((i * 37) % 11) - 5);
        const GridValue t = i % 9 == 0 ? GridValue() : GridValue(u"Party %1"_s.arg((i * 13) % 7));
        rows.append({{u"n"_s, double(i)}, {u"v"_s, v}, {u"t"_s, t}});
    }
    const QList<GridColumn> columns{
        {.field = u"n"_s}, {.field = u"v"_s, .type = ColumnType::number}, {.field = u"t"_s}};
    QList<GridRow> whole = rows;
    sortRows(whole, sort);
    const auto numbers = [](const QList<GridRow> &list) {
        QList<int> out;
        for (const GridRow &row : list)
            out.append(int(row.cell(u"n"_s).number()));
        return out;
    };
    const QList<int> expected = numbers(whole);
    FilterMemo memo;
    for (const int size : {1, 7, 25}) {
        const int pages = int((rows.size() + size - 1) / size);
        for (int page = 1; page <= pages; page += page < 3 ? 1 : 5) {
            const GridPageRequest request{.page = page, .pageSize = size, .sort = sort};
            const QList<int> at = expected.mid(qsizetype(page - 1) * size, size);
            QCOMPARE(numbers(clientPage(rows, columns, request).rows), at);
            QCOMPARE(numbers(clientPage(rows, columns, request, {}, &memo).rows), at);
        }
    }
}

void TestDataGrid::headerClicksCycleTheSort()
{
    GridFixture f(30, 0);
    const int total = f.grid->model()->columnOf(u"finalTotal"_s);
    QHeaderView *header = f.grid->view()->horizontalHeader();
    const auto click = [&] {
        const QPoint at(header->sectionViewportPosition(total) + 20, 10);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    click();
    QCOMPARE(f.grid->state().sort(), sortOf(u"finalTotal"_s, SortOrder::ascending));
    QCOMPARE(f.column(u"voucherNo"_s).first(), u"S-10"_s); // an empty total first
    click();
    QCOMPARE(f.grid->state().sort(), sortOf(u"finalTotal"_s, SortOrder::descending));
    QCOMPARE(f.column(u"voucherNo"_s).first(), u"S-29"_s);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    click();
    QVERIFY(!f.grid->state().sort());
    QCOMPARE(f.column(u"voucherNo"_s).first(), u"S-1"_s);
}

void TestDataGrid::sortOrFilterChangeAsksForPageOneAgain()
{
    GridFixture f(120, 25);
    RecordingSource source{f.grid, f.rows, {}};
    f.grid->setPageOwner(source.owner());
    f.grid->requestPage(1);
    QTRY_COMPARE(f.grid->state().page(), 1);
    f.grid->requestPage(3);
    QTRY_COMPARE(f.grid->state().page(), 3);

    f.grid->setSort(GridSort{u"finalTotal"_s, SortOrder::descending});
    QTRY_COMPARE(source.requests.last().page, 1);
    QCOMPARE(source.requests.last().sort, sortOf(u"finalTotal"_s, SortOrder::descending));

    f.grid->requestPage(2);
    QTRY_COMPARE(f.grid->state().page(), 2);
    // Typing in the filter row asks once the typing pauses.
    GridFilterField *party =
        f.grid->view()->filterHeader()->field(f.grid->model()->columnOf(u"party"_s));
    QVERIFY(party);
    f.grid->setFilterRowVisible(true);
    QTest::keyClicks(party->lineEdit(), u"ravi"_s);
    QTRY_COMPARE(source.requests.last().filters,
                 QList<GridFilterRow>({{u"party"_s, u"Contains"_s, u"ravi"_s}}));
    QCOMPARE(source.requests.last().page, 1);
    QCOMPARE(source.requests.last().pageSize, 25);
    QTRY_COMPARE(f.grid->state().totalRows(), 60);
}

void TestDataGrid::filterRowsComeOutInTheOrderSet()
{
    GridFixture f(120, 25);
    f.grid->setFilterRowVisible(true);
    GridFilterHeader *scrolled = f.grid->view()->filterHeader();
    GridFilterHeader *frozen = f.grid->view()->frozenFilterHeader();
    GridFilterField *voucher = frozen->field(f.grid->model()->columnOf(u"voucherNo"_s));
    GridFilterField *total = scrolled->field(f.grid->model()->columnOf(u"finalTotal"_s));
    QVERIFY(voucher && total);
    QVERIFY(voucher->isVisible() && total->isVisible());
    QCOMPARE(frozen->field(f.grid->model()->columnOf(u"finalTotal"_s)), nullptr);

    QTest::keyClicks(voucher->lineEdit(), u"12"_s);
    total->setOp(u"Greater than"_s);
    QTest::keyClicks(total->lineEdit(), u"500"_s);
    const QList<GridFilterRow> expected{{u"voucherNo"_s, u"Contains"_s, u"12"_s},
                                        {u"finalTotal"_s, u"Greater than"_s, u"500"_s}};
    QTRY_COMPARE(f.grid->state().filterRows(), expected);
    // S-12 (126) is not above 500; S-112 (1176) and S-120 (no total) ... only S-112 passes.
    QTRY_COMPARE(f.column(u"voucherNo"_s), QStringList{u"S-112"_s});

    // Clearing the first keeps the order of the rest.
    voucher->lineEdit()->clear();
    QTRY_COMPARE(f.grid->state().filterRows(),
                 QList<GridFilterRow>({{u"finalTotal"_s, u"Greater than"_s, u"500"_s}}));
}

// Filters a screen sets while the filter row is hidden, or before the comparisons are renamed,
// are in the row's fields when the user sees them.
void TestDataGrid::filtersSetAwayFromTheRowShowInIt()
{
    GridFixture f(120, 25);
    const GridFilterRow above{u"finalTotal"_s, u"Greater than"_s, u"500"_s};
    f.grid->setFilterRows({above});
    f.grid->setFilterRowVisible(true);
    const int column = f.grid->model()->columnOf(u"finalTotal"_s);
    GridFilterField *total = f.grid->view()->filterHeader()->field(column);
    QVERIFY(total && total->isVisible());
    QCOMPARE(total->value(), u"500"_s);
    QCOMPARE(total->op(), u"Greater than"_s);

    f.grid->setConditionTitles({.contains = u"Search"_s});
    total = f.grid->view()->filterHeader()->field(column);
    QVERIFY(total);
    QCOMPARE(total->value(), u"500"_s);
    QCOMPARE(total->op(), u"Greater than"_s);
    QCOMPARE(f.grid->state().filterRows(), QList<GridFilterRow>{above});
}

// The pager, the footer, the frozen columns and the filter row show with the grid whether they
// were set before the grid was shown, after, or while it was built apart and then placed in a
// shown window; the pager and the filter row go again when taken away.
void TestDataGrid::partsShowWithTheGridHoweverItIsBuilt_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("set, then the window shown") << u"before"_s;
    QTest::newRow("the window shown, then set") << u"after"_s;
    QTest::newRow("built apart, then placed in a shown window") << u"apart"_s;
}

void TestDataGrid::partsShowWithTheGridHoweverItIsBuilt()
{
    QFETCH(QString, order);
    const RecordColumns<SaleLine> columns = saleColumns();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    window.resize(1366, 768);
    const auto showWindow = [&] {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    };
    if (order == u"after")
        QVERIFY(showWindow());
    auto *grid = new DataGrid(columns.columns(), order == u"apart" ? nullptr : &window);
    grid->setClientRows(columns.rows(saleLines(40)));
    grid->setPageSize(25);
    grid->setFilterRowVisible(true);
    if (order == u"apart")
        QVERIFY(showWindow());
    layout->addWidget(grid);
    if (order == u"before")
        QVERIFY(showWindow());
    if (!grid->isVisible())
        grid->show();
    QTRY_VERIFY(grid->isVisible());
    const int party = grid->model()->columnOf(u"party"_s);
    const int voucher = grid->model()->columnOf(u"voucherNo"_s);
    GridFilterField *scrolledField = grid->view()->filterHeader()->field(party);
    GridFilterField *frozenField = grid->view()->frozenFilterHeader()->field(voucher);
    QVERIFY(scrolledField && frozenField);
    QVERIFY(grid->pager()->isVisible());
    QVERIFY(grid->footer()->isVisible());
    QVERIFY(grid->view()->frozenView()->isVisible());
    QVERIFY(scrolledField->isVisible());
    QVERIFY(frozenField->isVisible());

    grid->setPageSize(0);
    grid->setFilterRowVisible(false);
    QVERIFY(!grid->pager()->isVisible());
    QVERIFY(!scrolledField->isVisible());
    QVERIFY(!frozenField->isVisible());
    grid->setPageSize(25);
    grid->setFilterRowVisible(true);
    QVERIFY(grid->pager()->isVisible());
    QVERIFY(scrolledField->isVisible());
}

void TestDataGrid::filterPredicate_data()
{
    QTest::addColumn<QList<GridFilterRow>>("filters");
    QTest::addColumn<bool>("kept");
    const auto one = [](const QString &field, const QString &op, const QString &value) {
        return QList<GridFilterRow>{{field, op, value}};
    };
    QTest::newRow("contains, any case") << one(u"party"_s, u"Contains"_s, u"TRADERS"_s) << true;
    QTest::newRow("contains, no match") << one(u"party"_s, u"Contains"_s, u"stores"_s) << false;
    QTest::newRow("equals whole text") << one(u"party"_s, u"Equals"_s, u"ravi traders"_s) << true;
    QTest::newRow("equals a part") << one(u"party"_s, u"Equals"_s, u"ravi"_s) << false;
    QTest::newRow("starts with") << one(u"voucherNo"_s, u"Starts with"_s, u"s-1"_s) << true;
    QTest::newRow("ends with") << one(u"voucherNo"_s, u"Ends with"_s, u"12"_s) << true;
    QTest::newRow("shown number text") << one(u"finalTotal"_s, u"Contains"_s, u"1,234"_s) << true;
    QTest::newRow("plain number digits")
        << one(u"finalTotal"_s, u"Contains"_s, u"1234.5"_s) << true;
    QTest::newRow("greater than by value, not by text")
        << one(u"finalTotal"_s, u"Greater than"_s, u"500"_s) << true;
    QTest::newRow("greater than its own value")
        << one(u"finalTotal"_s, u"Greater than"_s, u"1234.5"_s) << false;
    QTest::newRow("greater than or equal to its own value")
        << one(u"finalTotal"_s, u"Greater than or equal to"_s, u"1234.5"_s) << true;
    QTest::newRow("less than, grouped value")
        << one(u"finalTotal"_s, u"Less than"_s, u"1,300"_s) << true;
    QTest::newRow("less than or equal to")
        << one(u"finalTotal"_s, u"Less than or equal to"_s, u"1000"_s) << false;
    QTest::newRow("date after a day") << one(u"date"_s, u"Greater than"_s, u"01-03-2026"_s) << true;
    QTest::newRow("date before a day") << one(u"date"_s, u"Less than"_s, u"01-03-2026"_s) << false;
    QTest::newRow("all columns") << one(u"all"_s, u"Contains"_s, u"traders"_s) << true;
    QTest::newRow("all skips hidden columns") << one(u"all"_s, u"Contains"_s, u"secret"_s) << false;
    QTest::newRow("a field no column has") << one(u"missing"_s, u"Contains"_s, u"x"_s) << false;
    QTest::newRow("every row must hold")
        << QList<GridFilterRow>{{u"party"_s, u"Contains"_s, u"ravi"_s},
                                {u"finalTotal"_s, u"Less than"_s, u"10"_s}}
        << false;
    QTest::newRow("empty cell never orders") << one(u"empty"_s, u"Less than"_s, u"10"_s) << false;
}

void TestDataGrid::filterPredicate()
{
    QFETCH(QList<GridFilterRow>, filters);
    QFETCH(bool, kept);
    const GridRow row{
        {u"voucherNo"_s, u"S-112"_s}, {u"party"_s, u"Ravi Traders"_s},
        {u"finalTotal"_s, 1234.5},    {u"date"_s, QDateTime(QDate(2026, 3, 2), QTime(10, 0))},
        {u"internal"_s, u"secret"_s}, {u"empty"_s, GridValue()}};
    const QList<GridColumn> columns{
        {.field = u"voucherNo"_s},
        {.field = u"party"_s},
        {.field = u"finalTotal"_s, .type = ColumnType::number, .pattern = u"#,###.##"_s},
        {.field = u"date"_s, .type = ColumnType::date, .pattern = u"dd-MM-yyyy"_s},
        {.field = u"internal"_s, .hidden = true},
        {.field = u"empty"_s, .type = ColumnType::number}};
    QCOMPARE(rowMatches(row, filters, columns), kept);
}

// The text comparisons of a filter find without regard to case what Qt's own do, also where a
// text holds characters beyond ASCII that fold to ASCII letters (the Kelvin sign to "k", the
// long s to "s"), in any place of the text, and where one is shorter than the other.
void TestDataGrid::textFiltersCompareAsQtDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    const QString kelvin(QChar(0x212A));
    const QString longS(QChar(0x017F));
    const auto row = [](const char *name, const QString &text, const QString &value) {
        QTest::newRow(name) << text << value;
    };
    row("ASCII, another case", u"Customer 0123"_s, u"TOMER 01"_s);
    row("ASCII, whole text", u"S-112"_s, u"s-112"_s);
    row("ASCII, a near miss", u"Customer 0123"_s, u"tomer 02"_s);
    row("value longer than the text", u"ab"_s, u"abc"_s);
    row("empty value", u"Ravi"_s, QString());
    row("beside the letters: @ and [", u"x@y[z"_s, u"X`Y{Z"_s);
    row("folding to ASCII at the start", kelvin + u"ey"_s, u"KEY"_s);
    row("folding to ASCII after the last start", u"abc"_s + kelvin, u"BCK"_s);
    row("folding to ASCII at the end", u"Bo"_s + kelvin, u"ok"_s);
    row("long s inside", u"Ca"_s + longS + u"h"_s, u"cash"_s);
    row("no fold after a difference", u"Anil"_s + kelvin, u"rk"_s);
    row("value beyond ASCII", u"Stra\u00DFe"_s, u"STRA\u00DF"_s);
    row("accented, another case", u"\u00C9lise Stores"_s, u"\u00E9LISE"_s);
}

void TestDataGrid::textFiltersCompareAsQtDoes()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    const GridRow row{{u"party"_s, text}};
    const QList<GridColumn> columns{{.field = u"party"_s}};
    const struct
    {
        QString op;
        bool qt;
    } comparisons[] = {
        {u"Contains"_s, text.contains(value, Qt::CaseInsensitive)},
        {u"Starts with"_s, text.startsWith(value, Qt::CaseInsensitive)},
        {u"Ends with"_s, text.endsWith(value, Qt::CaseInsensitive)},
        {u"Equals"_s, text.compare(value, Qt::CaseInsensitive) == 0},
    };
    // The grid's own filter reads the column's texts laid end to end, kept for the next
    // keystroke; a text beyond ASCII, a number and an empty cell are tested on their cells.
    const QList<GridRow> rows{
        row, {{u"party"_s, 12.0}}, {{u"party"_s, GridValue()}}, {{u"party"_s, u"Ravi Traders"_s}}};
    FilterMemo memo;
    for (const auto &comparison : comparisons) {
        const QList<GridFilterRow> filters{{u"party"_s, comparison.op, value}};
        QVERIFY2(rowMatches(row, filters, columns) == comparison.qt, qPrintable(comparison.op));
        QStringList expected;
        for (const GridRow &each : rows) {
            if (rowMatches(each, filters, columns))
                expected.append(cellText(each.cell(u"party"_s), columns.first()));
        }
        for (int keystroke = 0; keystroke < 2; ++keystroke) {
            QStringList kept;
            for (const GridRow &each :
                 clientPage(rows, columns, {.filters = filters}, {}, &memo).rows)
                kept.append(cellText(each.cell(u"party"_s), columns.first()));
            QCOMPARE(kept, expected);
        }
    }
}

// A keystroke that adds to a filter tests only the rows the one before kept; whether it narrows
// or not, the rows kept are those a filter of every row keeps, also after the rows changed.
void TestDataGrid::narrowedFilterKeepsWhatAWholeOneKeeps_data()
{
    QTest::addColumn<QList<GridFilterRow>>("before");
    QTest::addColumn<QList<GridFilterRow>>("after");
    QTest::addColumn<bool>("narrows");
    const auto one = [](const QString &field, const QString &op, const QString &value) {
        return QList<GridFilterRow>{{field, op, value}};
    };
    const QString contains = u"Contains"_s;
    QTest::newRow("contains, a letter typed") << one(u"voucherNo"_s, contains, u"S-1"_s)
                                              << one(u"voucherNo"_s, contains, u"S-11"_s) << true;
    QTest::newRow("contains, typed in front")
        << one(u"voucherNo"_s, contains, u"1"_s) << one(u"voucherNo"_s, contains, u"-1"_s) << true;
    QTest::newRow("contains, another case")
        << one(u"party"_s, contains, u"ravi"_s) << one(u"party"_s, contains, u"RAVI T"_s) << true;
    QTest::newRow("contains, number digits") << one(u"finalTotal"_s, contains, u"1,0"_s)
                                             << one(u"finalTotal"_s, contains, u"1,00"_s) << true;
    QTest::newRow("contains, a letter taken back")
        << one(u"voucherNo"_s, contains, u"S-11"_s) << one(u"voucherNo"_s, contains, u"S-1"_s)
        << false;
    QTest::newRow("starts with, a letter typed")
        << one(u"voucherNo"_s, u"Starts with"_s, u"S-1"_s)
        << one(u"voucherNo"_s, u"Starts with"_s, u"S-10"_s) << true;
    QTest::newRow("starts with, typed in front")
        << one(u"voucherNo"_s, u"Starts with"_s, u"-1"_s)
        << one(u"voucherNo"_s, u"Starts with"_s, u"S-1"_s) << false;
    QTest::newRow("ends with, typed in front")
        << one(u"voucherNo"_s, u"Ends with"_s, u"2"_s)
        << one(u"voucherNo"_s, u"Ends with"_s, u"12"_s) << true;
    QTest::newRow("equals, a letter typed") << one(u"voucherNo"_s, u"Equals"_s, u"S-1"_s)
                                            << one(u"voucherNo"_s, u"Equals"_s, u"S-11"_s) << false;
    QTest::newRow("greater than, a digit typed")
        << one(u"finalTotal"_s, u"Greater than"_s, u"10"_s)
        << one(u"finalTotal"_s, u"Greater than"_s, u"100"_s) << false;
    QTest::newRow("another field")
        << one(u"voucherNo"_s, contains, u"s"_s) << one(u"party"_s, contains, u"s"_s) << false;
    QTest::newRow("from no filter")
        << QList<GridFilterRow>() << one(u"party"_s, contains, u"a"_s) << true;
    QTest::newRow("a filter row added")
        << one(u"party"_s, contains, u"ravi"_s)
        << QList<GridFilterRow>{{u"party"_s, contains, u"ravi"_s},
                                {u"finalTotal"_s, u"Greater than"_s, u"500"_s}}
        << true;
    QTest::newRow("a filter row taken away")
        << QList<GridFilterRow>{{u"party"_s, contains, u"ravi"_s},
                                {u"finalTotal"_s, u"Greater than"_s, u"500"_s}}
        << one(u"party"_s, contains, u"ravi"_s) << false;
    QTest::newRow("every column") << one(u"all"_s, contains, u"s-1"_s)
                                  << one(u"all"_s, contains, u"s-10"_s) << true;
}

void TestDataGrid::narrowedFilterKeepsWhatAWholeOneKeeps()
{
    QFETCH(QList<GridFilterRow>, before);
    QFETCH(QList<GridFilterRow>, after);
    QFETCH(bool, narrows);
    QCOMPARE(filtersNarrow(before, after), narrows);
    const RecordColumns<SaleLine> columns = saleColumns();
    const QList<GridRow> rows = columns.rows(saleLines(120));
    const auto invoices = [](const GridPage &page) {
        QStringList texts;
        for (const GridRow &row : page.rows)
            texts << row.cell(u"voucherNo"_s).text();
        return texts;
    };
    GridPageRequest request{.sort = sortOf(u"finalTotal"_s, SortOrder::descending),
                            .filters = before};
    FilterMemo memo;
    clientPage(rows, columns.columns(), request, {}, &memo);
    request.filters = after;
    const GridPage narrowed = clientPage(rows, columns.columns(), request, {}, &memo);
    const GridPage whole = clientPage(rows, columns.columns(), request);
    QVERIFY(!whole.rows.isEmpty());
    QCOMPARE(invoices(narrowed), invoices(whole));
    QCOMPARE(narrowed.totalRows, whole.totalRows);
    QCOMPARE(memo.filters, after);

    // The grid forgets what it kept when its rows are replaced.
    GridFixture f(120, 0);
    f.grid->setFilterRows(before);
    const QList<GridRow> fewer = columns.rows(saleLines(30));
    f.grid->setClientRows(fewer);
    f.grid->setFilterRows(after);
    QStringList shown = f.column(u"voucherNo"_s);
    request.sort.reset();
    QCOMPARE(shown, invoices(clientPage(fewer, columns.columns(), request)));
}

void TestDataGrid::filterMatchingNothingShowsTheEmptyState()
{
    GridFixture f(120, 25);
    f.grid->setFilterRows({{u"party"_s, u"Equals"_s, u"nobody"_s}});
    QCOMPARE(f.grid->state().pageCount(), 0);
    QCOMPARE(f.grid->model()->rowCount(), 0);
    QCOMPARE(f.grid->loadState(), DataGrid::LoadState::empty);
    QVERIFY(f.grid->statePanel()->isVisible());
    QCOMPARE(f.grid->statePanel()->kind(), GridStatePanel::Kind::empty);
    // The header and its filter row stay usable above the empty state.
    QVERIFY(f.grid->view()->horizontalHeader()->isVisible());
    QVERIFY(f.grid->statePanel()->geometry().top() >= f.grid->view()->horizontalHeader()->height());

    f.grid->setFilterRows({});
    QCOMPARE(f.grid->loadState(), DataGrid::LoadState::content);
    QVERIFY(!f.grid->statePanel()->isVisible());
    QCOMPARE(f.grid->state().pageCount(), 5);
}

namespace {

// How far apart the lightest and darkest pixels of a view's rows are.
int rowsContrast(QTableView *view)
{
    const QImage image = view->viewport()->grab().toImage();
    int least = 255;
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = QColor(image.pixel(x, y)).lightness();
            least = std::min(least, lightness);
            most = std::max(most, lightness);
        }
    }
    return most - least;
}

} // namespace

// A load under way over rows already shown keeps them, dimmed in both views (the frozen
// columns too) once it has taken more than a moment, instead of a skeleton over them: the
// loading state is still plain to see and the rows to read. The answer, a failure (the rows
// stay) or an empty answer takes the dimming away, or keeps it from coming; with no rows to
// keep the skeleton shows at once, as before.
void TestDataGrid::rowsShownStayDimmedWhileTheNextPageLoads()
{
    GridFixture f(60, 25);
    QTableView *frozen = f.grid->view()->frozenView();
    QVERIFY(frozen->isVisible());
    const int clear = rowsContrast(f.grid->view());
    const int clearFrozen = rowsContrast(frozen);
    QVERIFY(clear > 100);

    f.grid->showLoading();
    QCOMPARE(f.grid->loadState(), DataGrid::LoadState::loading);
    QVERIFY(!f.grid->statePanel()->isVisible());
    // An answer within a moment would have left the rows as they were.
    QVERIFY(!f.grid->view()->isDimmed());
    QCOMPARE(rowsContrast(f.grid->view()), clear);
    QTRY_VERIFY(f.grid->view()->isDimmed());
    QCOMPARE(f.grid->model()->rowCount(), 25);
    const int dimmed = rowsContrast(f.grid->view());
    QVERIFY2(dimmed < clear * 2 / 3, qPrintable(u"%1 against %2"_s.arg(dimmed).arg(clear)));
    QVERIFY(dimmed > 20);
    QVERIFY(rowsContrast(frozen) < clearFrozen * 2 / 3);

    f.grid->requestPage(2);
    QCOMPARE(f.grid->loadState(), DataGrid::LoadState::content);
    QVERIFY(!f.grid->view()->isDimmed());
    QCOMPARE(rowsContrast(f.grid->view()), clear);

    f.grid->showLoading();
    QTRY_VERIFY(f.grid->view()->isDimmed());
    f.grid->showFailure(u"No connection"_s);
    QCOMPARE(f.grid->loadState(), DataGrid::LoadState::content);
    QVERIFY(!f.grid->view()->isDimmed());
    QCOMPARE(f.grid->model()->rowCount(), 25);

    // Answered before the wash came: it never comes.
    f.grid->showLoading();
    f.grid->setFilterRows({{u"party"_s, u"Equals"_s, u"nobody"_s}});
    QTest::qWait(GridTableView::dimDelayMs + 100);
    QCOMPARE(f.grid->loadState(), DataGrid::LoadState::empty);
    QVERIFY(!f.grid->view()->isDimmed());
    QCOMPARE(f.grid->statePanel()->kind(), GridStatePanel::Kind::empty);

    f.grid->showLoading();
    QVERIFY(!f.grid->view()->isDimmed());
    QVERIFY(f.grid->statePanel()->isVisible());
    QCOMPARE(f.grid->statePanel()->kind(), GridStatePanel::Kind::loading);
}

// Over many thousands of rows the sort, filters and page size come back from a worker: the page
// shown then is the one the in-memory source cuts for the same request, with its footer's sum,
// and the page before stays on screen (not a loading panel) until it comes.
void TestDataGrid::largeClientPagesAreCutOnAWorker_data()
{
    QTest::addColumn<GridSort>("given");
    QTest::addColumn<QList<GridFilterRow>>("filters");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("page");
    QTest::newRow("sorted by total, descending")
        << GridSort{u"finalTotal"_s, SortOrder::descending} << QList<GridFilterRow>() << 25 << 1;
    QTest::newRow("sorted by date, third page")
        << GridSort{u"date"_s, SortOrder::descending} << QList<GridFilterRow>() << 25 << 3;
    QTest::newRow("filtered, second page")
        << GridSort{} << QList<GridFilterRow>{{u"party"_s, u"Contains"_s, u"ravi"_s}} << 25 << 2;
    QTest::newRow("filtered and sorted on a single page")
        << GridSort{u"finalTotal"_s, SortOrder::ascending}
        << QList<GridFilterRow>{{u"voucherNo"_s, u"Starts with"_s, u"S-10"_s}} << 0 << 1;
    QTest::newRow("filter keeping nothing")
        << GridSort{} << QList<GridFilterRow>{{u"party"_s, u"Equals"_s, u"nobody"_s}} << 25 << 1;
    QTest::newRow("past the last page") << GridSort{} << QList<GridFilterRow>() << 25 << 1000;
}

void TestDataGrid::largeClientPagesAreCutOnAWorker()
{
    QFETCH(GridSort, given);
    const std::optional<GridSort> sort =
        given.order == SortOrder::none ? std::nullopt : std::optional<GridSort>(given);
    QFETCH(QList<GridFilterRow>, filters);
    QFETCH(int, pageSize);
    QFETCH(int, page);
    LargeGridFixture f;
    const QStringList before = f.column(u"voucherNo"_s);
    QCOMPARE(before.size(), 25);
    QSignalSpy shown(f.grid, &DataGrid::pageShown);

    f.grid->setSort(sort);
    f.grid->setFilterRows(filters);
    f.grid->setPageSize(pageSize);
    f.grid->requestPage(page);
    QCOMPARE(f.column(u"voucherNo"_s), before);
    QCOMPARE(f.grid->loadState(), DataGrid::LoadState::content);
    QCOMPARE(shown.count(), 0);

    QTRY_COMPARE(shown.count(), 1);
    GridPageRequest request;
    request.page = page;
    request.pageSize = pageSize;
    request.sort = sort;
    request.filters = filters;
    const GridPage expected = clientPage(f.rows, f.grid->model()->columns(), request);
    QCOMPARE(f.column(u"voucherNo"_s), invoicesOf(expected.rows));
    QCOMPARE(f.grid->state().rows().size(), expected.rows.size());
    QCOMPARE(f.grid->state().page(), page);
    QCOMPARE(f.grid->state().pageCount(), expected.pageCount);
    QCOMPARE(f.grid->state().totalRows(), expected.totalRows);
    QCOMPARE(f.grid->state().sort(), sort);
    QCOMPARE(f.grid->state().filterRows(), filters);
    QCOMPARE(f.grid->loadState(),
             expected.pageCount == 0 ? DataGrid::LoadState::empty : DataGrid::LoadState::content);
    const int total = f.grid->model()->columnOf(u"finalTotal"_s);
    QCOMPARE(f.grid->footerText(total),
             formatting::twoDecimals(fieldSum(expected.rows, u"finalTotal"_s)));
    settle();
    QCOMPARE(shown.count(), 1);
}

// A title clicked again, a filter typed on, new rows handed over while a page is being cut: the
// page of the latest request is the only one shown, each request before it dropped unseen.
void TestDataGrid::onlyTheLatestLargeClientPageIsShown()
{
    LargeGridFixture f;
    QList<QStringList> shownPages;
    QObject::connect(f.grid, &DataGrid::pageShown, f.grid,
                     [&] { shownPages.append(f.column(u"voucherNo"_s)); });
    const auto expect = [&f](const QList<GridRow> &rows, GridPageRequest request) {
        request.pageSize = 25;
        return invoicesOf(clientPage(rows, f.grid->model()->columns(), request).rows);
    };

    f.grid->setSort(GridSort{u"finalTotal"_s, SortOrder::ascending});
    f.grid->setSort(GridSort{u"finalTotal"_s, SortOrder::descending});
    f.grid->setSort(GridSort{u"date"_s, SortOrder::descending});
    settle();
    const QStringList byDate = expect(f.rows, {.sort = GridSort{u"date"_s, SortOrder::descending}});
    QCOMPARE(shownPages, QList<QStringList>{byDate});

    shownPages.clear();
    for (const QString &typed : {u"S-1"_s, u"S-12"_s, u"S-123"_s})
        f.grid->setFilterRows({{u"voucherNo"_s, u"Contains"_s, typed}});
    settle();
    const QStringList typed =
        expect(f.rows, {.sort = GridSort{u"date"_s, SortOrder::descending},
                        .filters = {{u"voucherNo"_s, u"Contains"_s, u"S-123"_s}}});
    QCOMPARE(shownPages, QList<QStringList>{typed});
    QCOMPARE(f.grid->state().totalRows(), 11); // S-123, S-1230..S-1239

    // A wider filter after a narrower one reads every row again, not the rows the narrower kept.
    f.grid->setFilterRows({{u"voucherNo"_s, u"Contains"_s, u"S-12"_s}});
    settle();
    QCOMPARE(f.grid->state().totalRows(), 1 + 10 + 100); // S-12, S-120.., S-1200..

    // Rows handed over while the old ones are being sorted: the old ones' page never shows.
    shownPages.clear();
    f.grid->setFilterRows({});
    const QList<GridRow> other = f.columns.rows(saleLines(LargeGridFixture::count + 7));
    f.grid->setClientRows(other);
    QCOMPARE(f.grid->state().totalRows(), 111);
    settle();
    const QStringList otherPage =
        expect(other, {.sort = GridSort{u"date"_s, SortOrder::descending}});
    QCOMPARE(shownPages, QList<QStringList>{otherPage});
    QCOMPARE(f.grid->state().totalRows(), LargeGridFixture::count + 7);

    // A few rows handed over while many are being cut are shown at once, and stay.
    shownPages.clear();
    f.grid->setSort(GridSort{u"finalTotal"_s, SortOrder::descending});
    f.grid->setClientRows(f.columns.rows(saleLines(3)));
    QCOMPARE(f.column(u"voucherNo"_s), (QStringList{u"S-3"_s, u"S-2"_s, u"S-1"_s}));
    settle();
    QCOMPARE(shownPages.size(), 1);
    QCOMPARE(f.column(u"voucherNo"_s), (QStringList{u"S-3"_s, u"S-2"_s, u"S-1"_s}));
}

// Rows handed over to be shown on the same page stay on it, or on the last page when there are
// fewer now; the records of the rows shown are the ones handed over with them.
void TestDataGrid::largeRowsReplacedKeepTheirPageOrTheLast()
{
    LargeGridFixture f;
    const int lastPage = (LargeGridFixture::count + 24) / 25;
    f.grid->requestPage(lastPage - 1);
    settle();
    QCOMPARE(f.grid->state().page(), lastPage - 1);

    const QList<SaleLine> more = saleLines(LargeGridFixture::count + 30);
    auto records = std::make_shared<const QList<SaleLine>>(more);
    f.grid->setClientRows(f.columns.rows(more), records, true);
    settle();
    QCOMPARE(f.grid->state().page(), lastPage - 1);
    QCOMPARE(f.column(u"voucherNo"_s).first(), u"S-%1"_s.arg((lastPage - 2) * 25 + 1));
    QCOMPARE(f.grid->pageRecords(), std::shared_ptr<const void>(records));

    f.grid->requestPage(lastPage + 1);
    settle();
    QCOMPARE(f.grid->state().page(), lastPage + 1);
    const QList<SaleLine> fewer = saleLines(LargeGridFixture::count - 40);
    f.grid->setClientRows(f.columns.rows(fewer), {}, true);
    settle();
    const int fewerPages = (LargeGridFixture::count - 40 + 24) / 25;
    QCOMPARE(f.grid->state().page(), fewerPages);
    QCOMPARE(f.grid->state().pageCount(), fewerPages);
    QCOMPARE(f.column(u"voucherNo"_s).last(), u"S-%1"_s.arg(LargeGridFixture::count - 40));
    QCOMPARE(f.grid->pager()->pageText(), u"Page %1 of %1"_s.arg(fewerPages));
    QCOMPARE(f.grid->pageRecords(), std::shared_ptr<const void>());
}

// A page of other rows leaves the titles as they were and does not paint them again; a sort,
// a section's new width, another title or a filter row shown does.
void TestDataGrid::titlesArePaintedAgainOnlyWhenTheyChange()
{
    GridFixture f(120, 25);
    f.grid->setFilterRowVisible(true);
    GridFilterHeader *header = f.grid->view()->filterHeader();
    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } paints;
    // The frozen columns' titles too.
    header->viewport()->installEventFilter(&paints);
    f.grid->view()->frozenFilterHeader()->viewport()->installEventFilter(&paints);
    const auto paintedAfter = [&](const std::function<void()> &change) {
        QTest::qWait(30);
        paints.count = 0;
        change();
        QTest::qWait(30);
        return paints.count;
    };
    const int party = f.grid->model()->columnOf(u"party"_s);
    const QString firstOfPage1 = f.column(u"voucherNo"_s).value(0);

    QCOMPARE(paintedAfter([&] { f.grid->requestPage(2); }), 0);
    QVERIFY(f.column(u"voucherNo"_s).value(0) != firstOfPage1);
    QVERIFY(paintedAfter([&] {
                f.grid->setSort(GridSort{u"party"_s, SortOrder::descending});
            }) > 0);
    QCOMPARE(header->sortIndicatorSection(), party);
    QCOMPARE(paintedAfter([&] { f.grid->requestPage(3); }), 0);
    QVERIFY(paintedAfter([&] { header->resizeSection(party, header->sectionSize(party) + 20); }) >
            0);
    QVERIFY(paintedAfter([&] {
                QList<GridColumn> columns = f.grid->model()->columns();
                columns[party].title = u"Customer"_s;
                f.grid->model()->setColumns(columns);
            }) > 0);
    QCOMPARE(header->model()->headerData(party, Qt::Horizontal).toString(), u"Customer"_s);
    QVERIFY(paintedAfter([&] { f.grid->setFilterRowVisible(false); }) > 0);
    QCOMPARE(paintedAfter([&] { f.grid->requestPage(1); }), 0);
}

void TestDataGrid::frozenColumnsStayInViewAndHiddenOnesAreNotDrawn()
{
    GridFixture f(120, 25, 24);
    QCOMPARE(f.grid->model()->columnCount(), 30);
    GridTableView *view = f.grid->view();
    QTableView *frozen = view->frozenView();
    QVERIFY(frozen->isVisible());
    QScrollBar *sideways = view->horizontalScrollBar();
    QVERIFY(sideways->maximum() > 0);
    sideways->setValue(sideways->maximum());
    QCoreApplication::processEvents();

    const int sn = f.grid->model()->columnOf(u"sn"_s);
    const int invoice = f.grid->model()->columnOf(u"voucherNo"_s);
    const int party = f.grid->model()->columnOf(u"party"_s);
    QCOMPARE(sn, 0);
    QCOMPARE(invoice, 1);
    // The frozen overlay still starts at the grid's left edge and shows both frozen columns.
    QCOMPARE(frozen->geometry().left(), view->frameWidth());
    QVERIFY(!frozen->isColumnHidden(sn) && !frozen->isColumnHidden(invoice));
    QCOMPARE(frozen->columnViewportPosition(sn), 0);
    QCOMPARE(frozen->columnViewportPosition(invoice), view->columnWidth(sn));
    QCOMPARE(frozen->width(), view->columnWidth(sn) + view->columnWidth(invoice));
    QVERIFY(frozen->isColumnHidden(party));
    // ... while the scrolled columns went out of view to the left.
    QVERIFY(view->columnViewportPosition(party) < 0);
    QCOMPARE(frozen->horizontalHeader()->model()->headerData(invoice, Qt::Horizontal).toString(),
             u"Invoice No"_s);
    // The frozen view shows the same rows as the main one, and scrolls down with it.
    QCOMPARE(frozen->model(), view->model());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QCOMPARE(frozen->verticalScrollBar()->value(), view->verticalScrollBar()->value());

    const int internal = f.grid->model()->columnOf(u"internal"_s);
    QVERIFY(view->isColumnHidden(internal));
    QVERIFY(frozen->isColumnHidden(internal));
    QCOMPARE(view->horizontalHeader()->sectionSize(internal), 0);
    const QList<GridColumn> shown = f.grid->state().shownColumns();
    QCOMPARE(shown.size(), 29);
    QVERIFY(std::none_of(shown.cbegin(), shown.cend(),
                         [](const GridColumn &c) { return c.field == u"internal"; }));
    QCOMPARE(f.grid->state().columns().size(), 30);
}

void TestDataGrid::scaledColumnsFitWhereTheirLeastWidthsDo_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("serialLeast"); // per cent of the window
    QTest::addColumn<double>("otherLeast");
    QTest::addColumn<bool>("scrolls");
    // 10 + 60 + 60 per cent of the window: shrunk to fit, with "S/n" at its least width the
    // other two give up what it cannot.
    QTest::newRow("1366x768, one column at its least") << QSize(1366, 768) << 10.0 << 0.0 << false;
    QTest::newRow("700x900, one column at its least") << QSize(700, 900) << 10.0 << 0.0 << false;
    QTest::newRow("1366x768, none at its least") << QSize(1366, 768) << 0.0 << 0.0 << false;
    // Least widths wider than the grid: the table scrolls sideways.
    QTest::newRow("1366x768, least widths too wide") << QSize(1366, 768) << 10.0 << 60.0 << true;
    // "S/n" has no least width of its own while the other two's fill the grid: it keeps its
    // width rather than being squeezed to the grid's least.
    QTest::newRow("1366x768, the others' least widths fill it")
        << QSize(1366, 768) << 0.0 << 60.0 << true;
}

void TestDataGrid::scaledColumnsFitWhereTheirLeastWidthsDo()
{
    QFETCH(QSize, size);
    QFETCH(double, serialLeast);
    QFETCH(double, otherLeast);
    QFETCH(bool, scrolls);
    RecordColumns<SaleLine> columns;
    columns.add({.title = u"S/n"_s, .field = u"sn"_s, .width = 10, .minWidth = serialLeast})
        .add({.title = u"Party"_s, .field = u"party"_s, .width = 60, .minWidth = otherLeast},
             [](const SaleLine &s) { return GridValue(s.party); })
        .add({.title = u"Invoice No"_s,
              .field = u"voucherNo"_s,
              .width = 60,
              .minWidth = otherLeast},
             [](const SaleLine &s) { return GridValue(s.voucherNo); });
    QWidget window;
    auto *grid = new DataGrid(columns.columns(), &window);
    grid->setPageSize(25);
    (new QVBoxLayout(&window))->addWidget(grid);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The rows come once the grid is on screen, as a server's page does, and scroll it down.
    grid->setClientRows(columns.rows(saleLines(120)));
    GridTableView *view = grid->view();
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    QCOMPARE(view->horizontalScrollBar()->maximum() > 0, scrolls);
    // No column is squeezed below what it asks when the table scrolls anyway.
    if (scrolls)
        QCOMPARE(view->columnWidth(0), int(10 * size.width() / 100.0));
    if (!scrolls) {
        QCOMPARE(view->horizontalHeader()->length(), view->viewport()->width());
        QVERIFY(view->columnWidth(0) >= int(serialLeast * size.width() / 100));
    }
}

void TestDataGrid::numberPatternsInCells()
{
    QList<GridColumn> columns{
        {.title = u"Amount"_s,
         .field = u"amount"_s,
         .type = ColumnType::number,
         .pattern = u"#,###.##"_s},
        {.title = u"Qty"_s,
         .field = u"qty"_s,
         .type = ColumnType::number,
         .pattern = u"#,###.###"_s},
        {.title = u"Count"_s, .field = u"count"_s, .type = ColumnType::number},
        {.title = u"On"_s,
         .field = u"on"_s,
         .type = ColumnType::date,
         .pattern = u"dd-MM-yyyy h:mm a"_s},
        {.title = u"Plain"_s, .field = u"plain"_s}};
    RecordTableModel model;
    model.setColumns(columns);
    model.setRows({{{u"amount"_s, 1234.5},
                    {u"qty"_s, 2.0},
                    {u"count"_s, 7.0},
                    {u"on"_s, QDateTime(QDate(2026, 5, 4), QTime(15, 5))},
                    {u"plain"_s, GridValue()}}});
    QCOMPARE(model.data(model.index(0, 0)).toString(), u"1,234.5"_s);
    QCOMPARE(model.data(model.index(0, 1)).toString(), u"2"_s);
    QCOMPARE(model.data(model.index(0, 2)).toString(), u"7"_s);
    QCOMPARE(model.data(model.index(0, 3)).toString(), u"04-05-2026 3:05 PM"_s);
    QCOMPARE(model.data(model.index(0, 4)).toString(), QString());
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Amount"_s);
}

void TestDataGrid::pagerDrivesThePageAndItsSize()
{
    GridFixture f(137, 25);
    PaginationWidgetV2 *pager = f.grid->pager();
    QCOMPARE(pager->pageLabels(), QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    QTest::mouseClick(pager->nextButton(), Qt::LeftButton);
    QCOMPARE(f.grid->state().page(), 2);
    QCOMPARE(pager->detailsText(), u"Showing 26 to 50 of 137 results"_s);
    QCOMPARE(pager->pageText(), u"Page 2 of 6"_s);

    // "All": one page of 137, the list still reading "All".
    Q_EMIT pager->perPage()->activated(int(PaginationWidgetV2::limitChoices().indexOf(u"All"_s)));
    QCOMPARE(f.grid->pageSize(), 137);
    QCOMPARE(f.grid->model()->rowCount(), 137);
    QCOMPARE(f.grid->state().pageCount(), 1);
    QCOMPARE(pager->perPage()->currentText(), u"All"_s);
}

void TestDataGrid::selectAndCheckboxModes()
{
    GridFixture f(10, 0);
    f.grid->setMode(RecordTableModel::Mode::select);
    QSignalSpy chosen(f.grid, &DataGrid::rowActivated);
    GridTableView *view = f.grid->view();
    const int party = f.grid->model()->columnOf(u"party"_s);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(f.grid->model()->index(2, party)).center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toInt(), 2);

    f.grid->setMode(RecordTableModel::Mode::checkbox);
    RecordTableModel *model = f.grid->model();
    QVERIFY(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!model->flags(model->index(0, party)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(model->setData(model->index(3, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model->checkedRows(), QList<int>({1, 3}));
    QCOMPARE(model->data(model->index(3, 0), Qt::CheckStateRole).value<Qt::CheckState>(),
             Qt::Checked);

    f.grid->setMode(RecordTableModel::Mode::readOnly);
    QVERIFY(!model->flags(model->index(0, 0)).testFlag(Qt::ItemIsSelectable));
    QVERIFY(!model->flags(model->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
}

void TestDataGrid::screenshots_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::newRow("light 1366x768") << false << QSize(1366, 768);
    QTest::newRow("dark 1366x768") << true << QSize(1366, 768);
    QTest::newRow("light 700x900") << false << QSize(700, 900);
    QTest::newRow("dark 700x900") << true << QSize(700, 900);
}

// The grid draws a cell of one line of text itself; it must come out as the style draws it:
// the same pixels for elided, right-aligned, coloured, tinted and selected cells, in both themes,
// with the grid's own look and a wide report's.
void TestDataGrid::cellsDrawnAsTheStyleDrawsThem_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("extraColumns");
    // The grid keeps the lines it laid out: cells first drawn wider must be elided anew.
    QTest::addColumn<bool>("drawnWiderFirst");
    QTest::newRow("light") << false << 0 << false;
    QTest::newRow("dark") << true << 0 << false;
    QTest::newRow("light wide") << false << 6 << false;
    QTest::newRow("dark wide") << true << 6 << false;
    QTest::newRow("light, drawn wider first") << false << 0 << true;
}

void TestDataGrid::cellsDrawnAsTheStyleDrawsThem()
{
    QFETCH(bool, dark);
    QFETCH(int, extraColumns);
    QFETCH(bool, drawnWiderFirst);
    useTheme(0, dark);
    // The style's own drawing of every cell, over the row's tint as the grid lays it.
    class StyleDrawn : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter *painter, const QStyleOptionViewItem &option,
                   const QModelIndex &index) const override
        {
            if (const QVariant tint = index.data(Qt::BackgroundRole); tint.canConvert<QBrush>())
                painter->fillRect(option.rect, tint.value<QBrush>());
            QStyledItemDelegate::paint(painter, option, index);
        }
    };
    GridFixture f(40, 0, extraColumns, {900, 600});
    if (drawnWiderFirst) {
        QCoreApplication::processEvents();
        f.grid->view()->viewport()->grab();
    }
    // Narrow enough that parties and invoice numbers are elided.
    f.grid->view()->setColumnWidth(f.grid->model()->columnOf(u"party"_s), 60);
    f.grid->view()->selectRow(2);
    f.grid->view()->clearFocus();
    QCoreApplication::processEvents();
    const auto shot = [&f] {
        QImage main = f.grid->view()->viewport()->grab().toImage();
        QImage frozen = f.grid->view()->frozenView()->viewport()->grab().toImage();
        return std::pair{main, frozen};
    };
    const auto ours = shot();
    StyleDrawn style;
    f.grid->view()->setItemDelegate(&style);
    f.grid->view()->frozenView()->setItemDelegate(&style);
    const auto theirs = shot();
    const auto differing = [](const QImage &a, const QImage &b) {
        if (a.size() != b.size())
            return -1;
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        return count;
    };
    const int main = differing(ours.first, theirs.first);
    const int frozen = differing(ours.second, theirs.second);
    if (main != 0 || frozen != 0) {
        const QString out = qEnvironmentVariable("ORVANE_TEST_OUTPUT", u"."_s);
        ours.first.save(out + u"/cells_ours.png"_s);
        theirs.first.save(out + u"/cells_style.png"_s);
    }
    QCOMPARE(main, 0);
    QCOMPARE(frozen, 0);
}

void TestDataGrid::screenshots()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(0, dark);
    GridFixture f(120, 25, 24, size);
    f.grid->setFilterRowVisible(true);
    f.grid->setFilterRows({{u"party"_s, u"Contains"_s, u"ravi"_s}});
    f.grid->view()->horizontalScrollBar()->setValue(200);
    QCoreApplication::processEvents();
    QCOMPARE(f.grid->state().totalRows(), 60);
    const QString name = u"data_grid_30_columns_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                             .arg(size.width())
                             .arg(size.height());
    saveScreenshot(&f.window, name);
}

ORVANE_TEST_MAIN(TestDataGrid)

#include "tst_data_grid.moc"
