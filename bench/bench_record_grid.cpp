// A record grid over 50,000 day registers held in a controller's list: the list handed over
// (rows built on a worker, page 1 shown), a sort by a number column, one filter keystroke, a
// register inserted into the followed list, a painted frame with the rows' buttons, and a page of
// a server's list, answered at once, shown by the grid that follows it. Every bench waits for the
// rows it times and fails when the grid shows none.
#include "app/data/models/day_register_model.h"
#include "app/widgets/grid/record_grid.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <time.h>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int registerCount = 50'000;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

DayRegisterModel makeRegister(int i)
{
    static const QDateTime start(QDate(2020, 1, 1), QTime(9, 0), Qt::UTC);
    DayRegisterModel r;
    r.id = u"6650a1%1"_s.arg(i, 18, 16, QChar(u'0'));
    r.startDate = DateTimeValue::utc(start.addSecs(qint64(i) * 3600));
    if (i % 10 != 9)
        r.endDate = DateTimeValue::utc(start.addSecs(qint64(i) * 3600 + 1800));
    // A spread that is not already in order.
    r.openingBalance = double((qint64(i) * 104729) % 1000003) / 7.0;
    if (r.endDate)
        r.closingBalance = double((qint64(i) * 7919) % 500009) / 3.0;
    UserModel user;
    user.name = i % 2 ? u"Anil Kumar"_s : u"Divya Menon"_s;
    r.addedBy = user;
    return r;
}

const QList<DayRegisterModel> &registers()
{
    static const QList<DayRegisterModel> list = [] {
        QList<DayRegisterModel> out;
        out.reserve(registerCount);
        for (int i = 0; i < registerCount; ++i)
            out.append(makeRegister(i));
        return out;
    }();
    return list;
}

RecordColumns<DayRegisterModel> columns(bool buttons = true)
{
    using R = DayRegisterModel;
    RecordColumns<R> c;
    c.add({.title = u"ID"_s, .field = u"id"_s, .width = 10, .hidden = true, .frozen = true}, &R::id)
        .add({.title = u"S/n"_s,
              .field = u"sn"_s,
              .type = ColumnType::number,
              .pattern = u"#,###"_s,
              .width = 10,
              .frozen = true})
        .add({.title = u"Start Date"_s, .field = u"startDate"_s, .width = 25, .frozen = true},
             [](const R &r) {
                 return GridValue(r.startDate ? r.startDate->dateTime().toString(u"dd-MM-yyyy"_s)
                                              : QString());
             })
        .add({.title = u"End Date"_s, .field = u"endDate"_s, .width = 25, .frozen = true},
             [](const R &r) {
                 return GridValue(r.endDate ? r.endDate->dateTime().toString(u"dd-MM-yyyy"_s)
                                            : u"Not Closed Yet"_s);
             })
        .add({.title = u"Opening"_s,
              .field = u"open"_s,
              .type = ColumnType::number,
              .pattern = u"#,###.##"_s,
              .width = 20},
             &R::openingBalance)
        .add({.title = u"Closing"_s, .field = u"close"_s, .type = ColumnType::number, .width = 20},
             &R::closingBalance)
        .add({.title = u"Added By"_s, .field = u"addedBy"_s, .width = 25}, [](const R &r) {
            return GridValue(r.addedBy ? r.addedBy->name.value_or(QString()) : QString());
        });
    if (buttons)
        c.actions(20, {RowAction::edit(), RowAction::remove()});
    else // as wide, so that the rest of the frame (the scroll bars too) stays the same
        c.add({.title = u"•••"_s, .field = u"action"_s, .width = 20, .minWidth = 20});
    return c;
}

struct Screen
{
    QWidget window;
    RxList<DayRegisterModel> list;
    RecordGrid<DayRegisterModel> *grid;

    explicit Screen(bool buttons = true)
        : grid(new RecordGrid<DayRegisterModel>(columns(buttons), &window))
    {
        grid->setGeometry(0, 0, 1366, 768);
        window.resize(1366, 768);
        list.assign(registers());
        window.show();
        shown = list_bench::untilShown(grid, [this] { grid->follow(&list); });
    }
    // The grid shows the list's rows; a bench of it is failed otherwise.
    bool ready(benchmark::State &state) const
    {
        return shown && bench_guard::requireRows(state, grid->model()->rowCount());
    }
    bool shown = false;
};

// From the list handed over to its first page shown: the rows are made on a worker (50,000 is
// past rowsOffThreadFrom), so this is wall time; "UI thread ms" is the window thread's share.
void HandOverTheList(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    double uiMs = 0;
    for (auto _ : state) {
        const double before = threadCpuMs();
        if (!list_bench::untilShown(screen.grid, [&] { screen.list.assign(registers()); })) {
            bench_guard::requireRows(state, 0, "the list was never shown");
            return;
        }
        uiMs += threadCpuMs() - before;
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
    state.counters["UI thread ms"] = uiMs / double(state.iterations());
}

void SortByOpening(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setSort(
                    GridSort{u"open"_s, descending ? SortOrder::descending : SortOrder::ascending});
            }))
            break;
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

// What one keystroke in the filter row costs once its delay has passed: "Not Closed" grows by a
// letter, then starts again.
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    const QString typed = u"Not Closed"_s;
    int length = 0;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setFilterRows({{u"endDate"_s, u"Contains"_s, typed.left(length)}});
            }))
            break;
        kept = screen.grid->state().totalRows();
    }
    state.counters["kept"] = double(kept);
}

// A saved register put first in the followed list: every row is built again, on a worker, until
// the page shows it (wall time).
void InsertIntoTheFollowedList(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    int i = registerCount;
    for (auto _ : state) {
        state.PauseTiming();
        list_bench::untilShown(screen.grid, [&] {
            screen.list.update([](QList<DayRegisterModel> &l) { l.resize(registerCount); });
        });
        state.ResumeTiming();
        if (!list_bench::untilShown(screen.grid,
                                    [&] { screen.list.insert(0, makeRegister(++i)); })) {
            bench_guard::requireRows(state, 0, "the inserted register was never shown");
            return;
        }
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

void paintFrames(benchmark::State &state, bool buttons)
{
    Screen screen(buttons);
    if (!screen.ready(state))
        return;
    QScrollBar *side = screen.grid->view()->horizontalScrollBar();
    int step = 0;
    for (auto _ : state) {
        ++step;
        side->setValue((step * 300) % (side->maximum() + 1));
        benchmark::DoNotOptimize(screen.window.grab());
    }
}

// The grid of the list on screen painted once per frame, a page of 25 rows with two row buttons
// each, scrolled sideways a little each time.
void PaintedFrame(benchmark::State &state)
{
    paintFrames(state, true);
}

// The same frame with an empty column where the row buttons were: what painting the buttons costs
// is the difference.
void PaintedFrameWithoutButtons(benchmark::State &state)
{
    paintFrames(state, false);
}

QCoro::Task<api::Result<api::Page<DayRegisterModel>>> answeredPage(api::Query)
{
    api::Page<DayRegisterModel> page;
    page.records = registers().mid(0, 25);
    page.totalDocs = registerCount;
    page.totalPages = registerCount / 25;
    page.limit = 25;
    co_return page;
}

// A page of a server's list (answered at once, no network) from the request to the rows of the
// grid that follows the list.
void ServerPageShown(benchmark::State &state)
{
    QWidget window;
    api::PagedList<DayRegisterModel> list(&answeredPage, {});
    auto *grid = new RecordGrid<DayRegisterModel>(columns(), &window);
    grid->setGeometry(0, 0, 1366, 768);
    window.resize(1366, 768);
    grid->follow(&list);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        list.reload();
        while (list.isLoading())
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid->recordAt(0));
    }
    bench_guard::requireRows(state, grid->model()->rowCount());
}

} // namespace

BENCHMARK(HandOverTheList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SortByOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertIntoTheFollowedList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PaintedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintedFrameWithoutButtons)->Unit(benchmark::kMillisecond);
BENCHMARK(ServerPageShown)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
