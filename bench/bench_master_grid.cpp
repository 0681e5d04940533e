// The master grid over 5,000 accessories loaded whole, as the repair masters keep them: the
// list's reply handed to the grid (rows made once, page 1 shown), a move to another page, a sort
// by a text column, one filter keystroke and "All" chosen in "Show:". Every bench waits for the
// rows it times and fails when the grid shows none.
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/repair_accessories_model.h"
#include "app/widgets/grid/master_grid.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int accessoryCount = 5'000;
using M = RepairAccessoriesModel;

const QList<M> &accessories()
{
    static const QList<M> list = [] {
        QList<M> out;
        out.reserve(accessoryCount);
        for (int i = 0; i < accessoryCount; ++i) {
            M a;
            a.id = u"6650a1%1"_s.arg(i, 18, 16, QChar(u'0'));
            // A spread that is not already in order.
            a.name = u"Accessory %1"_s.arg((qint64(i) * 7919) % accessoryCount, 4, 10, QChar(u'0'));
            a.isSnRequired = i % 3 == 0;
            a.isActive = i % 7 != 0;
            RepairDeviceModel d;
            d.id = u"d%1"_s.arg(i % 4);
            d.name = i % 2 ? u"Mobile phone"_s : u"Laptop"_s;
            a.devices = {d};
            out.append(a);
        }
        return out;
    }();
    return list;
}

QCoro::Task<api::Result<QList<M>>> answer(QList<M> records)
{
    co_return records;
}

grid::RecordColumns<M> columns()
{
    return master_grid::columns<M>([](grid::RecordColumns<M> &c) {
        c.add(u"Name"_s, &M::name, 25);
        c.add(u"Devices"_s, u"devices"_s, 35, [](const M &m) {
            QStringList names;
            for (const RepairDeviceModel &d : m.devices)
                names.append(d.name.value_or(QString()));
            return names.join(u',');
        });
    });
}

struct Screen
{
    api::RecordList<M> list{[] { return answer(accessories()); }, api::FailureToast::off()};
    Rx<QString> size{u"25"_s};
    QWidget window;
    MasterGrid<M> *grid = new MasterGrid<M>(columns(), &list, &size, &window);
    bool shown = false;

    Screen()
    {
        grid->setGeometry(0, 0, 1366, 768);
        window.resize(1366, 768);
        window.show();
        shown = list_bench::untilShown(grid, [this] { list.reload(); });
    }
    bool ready(benchmark::State &state) const
    {
        return shown && bench_guard::requireRows(state, grid->model()->rowCount());
    }
};

// A reload's reply to its first page on screen: the rows are made once from the records.
void ListShown(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    for (auto _ : state) {
        if (!list_bench::untilShown(screen.grid, [&] { screen.list.reload(); })) {
            bench_guard::requireRows(state, 0, "the list was never shown");
            return;
        }
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

void PageMove(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    int page = 1;
    for (auto _ : state) {
        page = page % 200 + 1;
        screen.grid->requestPage(page);
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

void SortByName(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        screen.grid->setSort(grid::GridSort{u"name"_s, descending ? grid::SortOrder::descending
                                                                  : grid::SortOrder::ascending});
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

// One keystroke in the filter row once its pause has passed: "Accessory 12" grows by a letter,
// then starts again.
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    const QString typed = u"Accessory 12"_s;
    int length = 0;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        screen.grid->setFilterRows({{u"name"_s, u"Contains"_s, typed.left(length)}});
        kept = screen.grid->state().totalRows();
    }
    state.counters["kept"] = double(kept);
}

// "All" and back to "25" in "Show:": every row on one page, then page 1 again.
void ShowAllAndBack(benchmark::State &state)
{
    Screen screen;
    if (!screen.ready(state))
        return;
    for (auto _ : state) {
        screen.size = u"All"_s;
        benchmark::DoNotOptimize(screen.grid->model()->rowCount());
        screen.size = u"25"_s;
    }
}

} // namespace

BENCHMARK(ListShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PageMove)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByName)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowAllAndBack)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { accessories(); });
}
