#pragma once

// What the list benches share: their records made once, the server's JSON array of them, a
// record grid over a 1366 x 768 window given them as the one page of "All", a frame of it
// painted per screenful scrolled, and a main for benches that need widgets.

#include "app/widgets/grid/record_grid.h"
#include "bench_guard.h"

#include <QApplication>
#include <QEventLoop>
#include <QList>
#include <QScrollBar>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace list_bench {

template<typename M>
QList<M> made(int count, M (*make)(int))
{
    QList<M> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(make(i));
    return out;
}

template<typename M, typename ToJson>
std::string jsonArray(const QList<M> &records, ToJson toJson)
{
    std::string out = "[";
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i)
            out += ',';
        out += toJson(records[i]);
    }
    return out + ']';
}

// The grid as a list shows a server's page: the rows made on the worker handed to it on the UI
// thread by show().
template<typename M>
struct ServerPageScreen
{
    QWidget window;
    RecordGrid<M> *grid;
    const QList<grid::GridRow> &shownRows;
    const QList<M> &shownRecords;

    ServerPageScreen(const grid::RecordColumns<M> &columns, const QList<grid::GridRow> &rows,
                     const QList<M> &records)
        : grid(new RecordGrid<M>(columns, &window))
        , shownRows(rows)
        , shownRecords(records)
    {
        grid->setGeometry(0, 0, 1366, 768);
        window.resize(1366, 768);
        window.show();
        QCoreApplication::processEvents();
        show();
    }
    void show() { showOn(grid, shownRows, shownRecords); }
    // `records` and their rows as one server page of `grid`.
    static void showOn(RecordGrid<M> *grid, const QList<grid::GridRow> &rows,
                       const QList<M> &records)
    {
        grid::GridPage page;
        page.rows = rows;
        page.pageCount = 1;
        page.totalRows = records.size();
        page.records = std::make_shared<const QList<M>>(records);
        const int count = int(records.size());
        grid->showServerPage(1, page,
                             {.from = 1,
                              .to = count,
                              .totalDocs = count,
                              .currentPage = 0,
                              .limit = QStringLiteral("All"),
                              .totalPages = 1});
    }
};

// Runs `act` and then the event loop until the grid has shown a page it caused: a list of
// thousands has its rows made on a worker, so the page comes with a later turn of the loop. The
// loop sleeps until an event comes (processEvents with a time limit never waits, so the window
// thread's CPU would count its own polling). False when none came within a minute.
template<typename Act>
bool untilShown(DataGrid *grid, Act act)
{
    QEventLoop loop;
    bool shown = false;
    QObject::connect(grid, &DataGrid::pageShown, &loop, [&] {
        shown = true;
        loop.quit();
    });
    act();
    if (!shown) {
        QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return shown;
}

// The same inside a timed loop: a grid that cuts its page on a worker (many thousands of rows)
// shows it a turn of the loop later, so a sort or keystroke is timed until its page is shown; a
// page that never comes fails the bench.
template<typename Act>
bool askedAndShown(benchmark::State &state, DataGrid *grid, Act act)
{
    if (untilShown(grid, act))
        return true;
    state.SkipWithError("the grid showed no page");
    return false;
}

// The window painted once per iteration while the grid scrolls down a screenful at a time; a
// grid without rows fails the bench instead of timing an empty frame.
template<typename Grid>
void scrolledFrames(benchmark::State &state, QWidget &window, Grid *grid)
{
    if (!bench_guard::requireRows(state, grid->model()->rowCount()))
        return;
    state.counters["rows"] = double(grid->model()->rowCount());
    QScrollBar *down = grid->view()->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        ++step;
        down->setValue((step * 700) % (down->maximum() + 1));
        benchmark::DoNotOptimize(window.grab());
    }
}

// Runs the benches on the offscreen platform unless another is asked for; `warmUp` makes the
// shared records first, so no bench's first iteration pays for them.
inline int runWithWidgets(int argc, char **argv, const std::function<void()> &warmUp)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    warmUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace list_bench
