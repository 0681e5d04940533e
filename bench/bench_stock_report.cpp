// The stock report over 5,000 products of four lines each at three locations, two of them
// chosen: the workers' share (the list narrowed and its rows made, a tab's rows made again from
// the narrowed list, the grid's rows made from them) and the UI thread's once the rows are in
// the paged grid (a page turned, a sort, a column-filter keystroke), each against a frame
// (16 ms). A tab change is timed twice: with the whole grid repainted after it (the older row),
// and to the frame the event loop paints of what the change made dirty, as on screen, in the
// application's own look.
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/modules/stock_report/controllers/stock_report_controller.h"
#include "app/modules/stock_report/controllers/stock_report_rows.h"
#include "app/theme/built_in_themes.h"
#include "app/theme/theme_config_controller.h"
#include "app/widgets/grid/record_grid.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>
#include <QLineEdit>

#include <array>

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int productCount = 5'000;
constexpr int linesPerProduct = 4;
const QStringList chosen{u"L1"_s, u"L2"_s};

std::string productJson(int i)
{
    std::string lines;
    for (int l = 0; l < linesPerProduct; ++l) {
        if (l)
            lines += ',';
        // A line in ten holds nothing, one in twenty is below nothing.
        const int stock = (i + l) % 10 == 0 ? 0 : (i + l) % 20 == 1 ? -2 : 1 + (i * 3 + l) % 40;
        lines += "{\"_id\":\"v" + std::to_string(i) + "-" + std::to_string(l) +
                 "\",\"location\":\"L" + std::to_string(1 + l % 3) +
                 "\",\"inStock\":" + std::to_string(stock) +
                 ",\"openingStock\":" + std::to_string(stock) +
                 ",\"purchasePriceExc\":" + std::to_string(20 + i % 90) +
                 ",\"landedCost\":" + std::to_string(22 + i % 90) +
                 ",\"salePriceInc\":" + std::to_string(30 + i % 90) + ",\"subSku\":\"S" +
                 std::to_string(i) + "-" + std::to_string(l) +
                 "\",\"variation1\":{\"id\":{\"_id\":\"size\",\"name\":\"Size\"},\"value\":\"" +
                 std::to_string(250 * (l + 1)) + " g\"}" +
                 (l == 3 ? ",\"expiresOn\":\"2027-03-05T00:00:00.000\"" : "") + "}";
    }
    return "{\"_id\":\"p" + std::to_string(i) + "\",\"sku\":\"SKU-" + std::to_string(i) +
           "\",\"name\":\"Product " + std::to_string(i) + "\",\"category\":{\"_id\":\"c" +
           std::to_string(i % 12) + "\",\"name\":\"Category " + std::to_string(i % 12) +
           "\"},\"brand\":{\"_id\":\"b" + std::to_string(i % 7) +
           "\"},\"isStockManaged\":true,\"isEnabled\":true,\"isVariable\":true,"
           "\"isPriceFixed\":true,\"variationLines\":[" +
           lines + "]}";
}

const QList<ProductModel> &products()
{
    static const QList<ProductModel> read = [] {
        std::string out = "{\"success\":true,\"data\":[";
        for (int i = 0; i < productCount; ++i) {
            if (i)
                out += ',';
            out += productJson(i);
        }
        out += "]}";
        return api::detail::readDataList<ProductModel>(boost::json::parse(out).as_object());
    }();
    return read;
}

const QList<ProductModel> &narrowed()
{
    static const QList<ProductModel> kept = stock_report::narrow(products(), {.locations = chosen});
    return kept;
}

const stock_report::RowsOf withLines{
    .tab = stock_report::allTab,
    .variations = true,
    .locationNames = {{u"L1"_s, u"Kozhikode Main"_s}, {u"L2"_s, u"Kochi Branch"_s}}};

const QList<stock_report::StockRow> &rows()
{
    static const QList<stock_report::StockRow> made = stock_report::rows(narrowed(), withLines);
    return made;
}

const grid::RecordColumns<stock_report::StockRow> &columns()
{
    static const auto c = StockReportController::getTableHead();
    return c;
}

// What a Filter's worker does once the products are in.
void NarrowedAndRowsMade(benchmark::State &state)
{
    for (auto _ : state) {
        const QList<ProductModel> kept = stock_report::narrow(products(), {.locations = chosen});
        benchmark::DoNotOptimize(stock_report::rows(kept, withLines));
    }
    state.counters["rows"] = double(rows().size());
}

// A tab or the switch: the rows again from the narrowed list, on the worker.
void TabRowsMade(benchmark::State &state)
{
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 3;
        benchmark::DoNotOptimize(stock_report::rows(
            narrowed(),
            {.tab = tab, .variations = true, .locationNames = withLines.locationNames}));
    }
}

// The grid's rows made from the report's, on the grid's worker.
void GridRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(rows()));
}

// The report's grid with every row in, 25 a page.
struct Screen
{
    RxList<stock_report::StockRow> list;
    RecordGrid<stock_report::StockRow> *grid;
    Screen()
        : grid(new RecordGrid<stock_report::StockRow>(columns()))
    {
        grid->resize(1366, 700);
        grid->setPageSize(25);
        grid->setFilterRowVisible(true);
        list.assign(rows());
        grid->follow(&list);
        grid->show();
        while (grid->state().totalRows() < rows().size())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
    }
};

Screen &screen()
{
    // Never destroyed: its widgets must not outlive the application object at exit.
    static Screen *s = new Screen;
    return *s;
}

// Does `change` and waits for the page the grid's worker cuts, as the frame that shows it
// would: asleep in the event loop, as the window's thread is, not spinning on a core the
// workers need (on two pinned cores a spinning wait slowed the very rows it waited for).
template<typename F>
void shown(DataGrid *grid, F change)
{
    int answers = 0;
    const QMetaObject::Connection counting =
        QObject::connect(grid, &DataGrid::pageShown, grid, [&answers] { ++answers; });
    change();
    while (answers == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QObject::disconnect(counting);
}

const std::array<QList<stock_report::StockRow>, 3> &tabRows()
{
    static const std::array<QList<stock_report::StockRow>, 3> made = [] {
        std::array<QList<stock_report::StockRow>, 3> rows;
        for (int tab = 0; tab < 3; ++tab)
            rows[std::size_t(tab)] = stock_report::rows(
                narrowed(),
                {.tab = tab, .variations = true, .locationNames = withLines.locationNames});
        return rows;
    }();
    return made;
}

// Counts the paints of one frame: every widget's, and the filter row's line inputs'.
class PaintCount : public QObject
{
public:
    int widgets = 0;
    int filterInputs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++widgets;
            if (qobject_cast<QLineEdit *>(watched) && watched->parent() &&
                watched->parent()->inherits("GridFilterField"))
                ++filterInputs;
        }
        return false;
    }
};

// The frame as the window paints it: the update requests the change posted are delivered, so
// only what it made dirty is painted, as the event loop does on screen.
void framePainted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A tab chosen: its rows (made on the worker beforehand) handed to the grid until its first page
// is shown. The CPU column is the window's thread alone.
void TabChanged(benchmark::State &state)
{
    const auto &tabs = tabRows();
    Screen &s = screen();
    std::size_t tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 3;
        shown(s.grid, [&] { s.list.assign(tabs[tab]); });
        s.grid->repaint();
    }
    shown(s.grid, [&] { s.list.assign(rows()); });
    bench_guard::requireRows(state, s.grid->state().totalRows());
}

// The same tab change to the frame the event loop paints; the counters tell what that frame
// painted (widgets, and the filter row's inputs among them).
void TabChangedFrame(benchmark::State &state)
{
    const auto &tabs = tabRows();
    Screen &s = screen();
    framePainted();
    PaintCount count;
    qApp->installEventFilter(&count);
    std::size_t tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 3;
        shown(s.grid, [&] { s.list.assign(tabs[tab]); });
        framePainted();
    }
    qApp->removeEventFilter(&count);
    const double frames = double(state.iterations());
    state.counters["painted"] = double(count.widgets) / frames;
    state.counters["filter inputs painted"] = double(count.filterInputs) / frames;
    if (count.widgets == 0)
        state.SkipWithError("the frame painted nothing");
    shown(s.grid, [&] { s.list.assign(rows()); });
    bench_guard::requireRows(state, s.grid->state().totalRows());
}

void PageTurned(benchmark::State &state)
{
    DataGrid *grid = screen().grid;
    int page = 1;
    for (auto _ : state) {
        page = page % 50 + 1;
        shown(grid, [&] { grid->requestPage(page); });
        grid->repaint();
    }
    bench_guard::requireRows(state, grid->state().totalRows());
}

void Sorted(benchmark::State &state)
{
    DataGrid *grid = screen().grid;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        shown(grid, [&] {
            grid->setSort(grid::GridSort{u"intValueP"_s, descending ? grid::SortOrder::descending
                                                                    : grid::SortOrder::ascending});
        });
        grid->repaint();
    }
    bench_guard::requireRows(state, grid->state().totalRows());
}

// One keystroke in the Item filter once its delay has passed, "P" to "Product 499".
void FilterKeystroke(benchmark::State &state)
{
    DataGrid *grid = screen().grid;
    const QString typed = u"Product 499"_s;
    int length = 0;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        shown(grid, [&] {
            grid->setFilterRows({{u"item"_s, u"Starts with"_s, typed.left(length)}});
        });
        kept = grid->state().totalRows();
    }
    grid->setFilterRows({});
    state.counters["kept"] = double(kept);
}

} // namespace

BENCHMARK(NarrowedAndRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(TabRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(GridRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(TabChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(TabChangedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(PageTurned)->Unit(benchmark::kMillisecond);
BENCHMARK(Sorted)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] {
        // The application's own look: its style sheet, palette and font decide what a frame
        // costs.
        Container::put(new ThemeConfigController(themeList().at(1), false),
                       {.tag = {}, .permanent = true});
        screen();
    });
}
