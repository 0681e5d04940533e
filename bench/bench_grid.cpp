// The data grid over 100,000 client rows of 30 columns (texts, amounts in "#,###.##", dates, a
// tenth of the amounts absent): the model work of one scrolled frame, sorting by a number
// column, filtering, building the rows from records, and a whole painted frame of the grid under
// the program's own look (its style sheet, palette and font, as the theme sets them).
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_palette.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/record_columns.h"

#include <QApplication>
#include <QScrollBar>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int rowCount = 100'000;
constexpr int columnCount = 30;

struct Sale
{
    int number = 0;
    QString party;
    double amount = 0;
    bool hasAmount = true;
    QDateTime date;
};

const QList<Sale> &sales()
{
    static const QList<Sale> list = [] {
        QList<Sale> out;
        out.reserve(rowCount);
        // UTC, as the server sends them: building 100,000 local times would measure the C
        // library's time-zone lookups instead.
        const QDateTime start(QDate(2025, 4, 1), QTime(9, 0), Qt::UTC);
        for (int i = 0; i < rowCount; ++i) {
            Sale sale;
            sale.number = i + 1;
            sale.party = u"Party %1"_s.arg((qint64(i) * 7919) % 5003);
            // A spread that is not already in order.
            sale.amount = double((qint64(i) * 104729) % 1000003) / 7.0;
            sale.hasAmount = i % 10 != 3;
            sale.date = start.addSecs(((qint64(i) * 7907) % 86400) * 60);
            out.append(sale);
        }
        return out;
    }();
    return list;
}

// 30 columns: S/n and Invoice No frozen, then dates, parties and amounts in turn.
const RecordColumns<Sale> &columns()
{
    static const RecordColumns<Sale> table = [] {
        RecordColumns<Sale> t;
        t.add({.title = u"S/n"_s,
               .field = u"sn"_s,
               .type = ColumnType::number,
               .width = 4,
               .frozen = true});
        t.add({.title = u"Invoice No"_s, .field = u"voucherNo"_s, .width = 8, .frozen = true},
              [](const Sale &s) { return GridValue(u"INV-%1"_s.arg(s.number)); });
        for (int c = 2; c < columnCount; ++c) {
            const QString field = u"c%1"_s.arg(c);
            switch (c % 3) {
            case 0:
                t.add({.title = u"Date %1"_s.arg(c),
                       .field = field,
                       .type = ColumnType::date,
                       .pattern = u"dd-MM-yyyy h:mm a"_s,
                       .width = 9},
                      [](const Sale &s) { return GridValue(s.date); });
                break;
            case 1:
                t.add({.title = u"Party %1"_s.arg(c), .field = field, .width = 9},
                      [](const Sale &s) { return GridValue(s.party); });
                break;
            default:
                t.add({.title = u"Amount %1"_s.arg(c),
                       .field = field,
                       .type = ColumnType::number,
                       .pattern = u"#,###.##"_s,
                       .width = 9,
                       .alignment = Qt::AlignRight,
                       .footer = FooterKind::sum},
                      [c](const Sale &s) {
                          return s.hasAmount ? GridValue(s.amount + c) : GridValue();
                      });
            }
        }
        return t;
    }();
    return table;
}

const QList<GridRow> &rows()
{
    static const QList<GridRow> all = columns().rows(sales());
    return all;
}

// What QStyledItemDelegate asks of the model for each painted cell.
constexpr std::array roles{Qt::FontRole,       Qt::TextAlignmentRole, Qt::ForegroundRole,
                           Qt::CheckStateRole, Qt::DecorationRole,    Qt::DisplayRole,
                           Qt::BackgroundRole};

// One frame of a 1366 x 768 window scrolled by a screen: 16 visible rows of 50 px, every column
// asked for every role (the widest case: no column is scrolled out of view).
void ModelWorkPerScrolledFrame(benchmark::State &state)
{
    RecordTableModel model;
    model.setColumns(columns().columns());
    model.setRows(rows());
    constexpr int visibleRows = 16;
    int top = 0;
    for (auto _ : state) {
        for (int r = top; r < top + visibleRows; ++r) {
            for (int c = 0; c < columnCount; ++c) {
                const QModelIndex index = model.index(r, c);
                for (const int role : roles)
                    benchmark::DoNotOptimize(model.data(index, role));
            }
        }
        top = (top + 37 * visibleRows) % (rowCount - visibleRows);
    }
    state.counters["cells"] = visibleRows * columnCount;
}

void SortByNumberColumn(benchmark::State &state)
{
    const QList<GridColumn> &cols = columns().columns();
    GridPageRequest request;
    request.pageSize = 25;
    request.sort = GridSort{u"c2"_s, SortOrder::descending};
    for (auto _ : state) {
        const GridPage page = clientPage(rows(), cols, request);
        benchmark::DoNotOptimize(page.rows.data());
    }
}

void SortByTextColumn(benchmark::State &state)
{
    const QList<GridColumn> &cols = columns().columns();
    GridPageRequest request;
    request.pageSize = 25;
    request.sort = GridSort{u"c4"_s, SortOrder::ascending};
    for (auto _ : state) {
        const GridPage page = clientPage(rows(), cols, request);
        benchmark::DoNotOptimize(page.rows.data());
    }
}

void FilterContainsAndGreaterThan(benchmark::State &state)
{
    const QList<GridColumn> &cols = columns().columns();
    GridPageRequest request;
    request.pageSize = 25;
    request.filters = {{u"voucherNo"_s, u"Contains"_s, u"12"_s},
                       {u"c2"_s, u"Greater than"_s, u"500"_s}};
    qint64 kept = 0;
    for (auto _ : state) {
        const GridPage page = clientPage(rows(), cols, request);
        kept = page.totalRows;
        benchmark::DoNotOptimize(page.rows.data());
    }
    state.counters["kept"] = double(kept);
}

// Also what the rows cost in memory: the page faults of making them (fresh pages, each a
// kernel entry) and the process's peak resident size.
void BuildRowsFromRecords(benchmark::State &state)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        const QList<GridRow> built = columns().rows(sales());
        benchmark::DoNotOptimize(built.data());
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    state.counters["page faults"] =
        double(after.ru_minflt - before.ru_minflt) / double(state.iterations());
    state.counters["peak MiB"] = double(after.ru_maxrss) / 1024.0;
}

// The whole grid painted once per frame (single page of all rows), scrolled by a screen down
// and 300 px sideways each time: Qt's view, the frozen overlay, the footer and the style.
void PaintedFrame(benchmark::State &state)
{
    QWidget window;
    auto *grid = new DataGrid(columns().columns(), &window);
    grid->setPageSize(0);
    grid->setClientRows(rows());
    grid->setFilterRowVisible(true);
    grid->setGeometry(0, 0, 1366, 768);
    window.resize(1366, 768);
    window.show();
    // So many rows are cut into the page on a worker: it shows a turn or two later.
    while (grid->state().totalRows() < rows().size())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    QScrollBar *down = grid->view()->verticalScrollBar();
    QScrollBar *side = grid->view()->horizontalScrollBar();
    int step = 0;
    for (auto _ : state) {
        ++step;
        down->setValue((step * 800) % down->maximum());
        side->setValue((step * 300) % (side->maximum() + 1));
        benchmark::DoNotOptimize(window.grab());
    }
}

} // namespace

BENCHMARK(ModelWorkPerScrolledFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SortByNumberColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByTextColumn)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterContainsAndGreaterThan)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildRowsFromRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintedFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ThemeData look = buildThemeData(ThemePalette::fromTheme(themeList().at(1)), false);
    QApplication::setFont(appFont());
    QApplication::setPalette(look.palette);
    app.setStyleSheet(look.styleSheet);
    rows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
