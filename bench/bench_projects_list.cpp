// The projects list's page of 1,000 projects: the server's page read into records (on a worker,
// off the UI thread), the grid's rows made from them (also on a worker), the UI thread's share
// of showing them, a scrolled frame, and a sort from a title (the server sorts: the UI thread
// only works out the query it sends once the changes pause).
#include "app/data/json/record_text.h"
#include "app/modules/projects_view/controllers/projects_view_controller.h"
#include "list_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int projectCount = 1'000;

ProjectModel makeProject(int i)
{
    ProjectModel p;
    p.id = u"6650be%1"_s.arg(i, 18, 16, QChar(u'0'));
    p.name = u"Project %1 for the client"_s.arg(i);
    p.projectId = u"PRJ-%1"_s.arg(i, 5, 10, QChar(u'0'));
    p.location = u"L1"_s;
    if (i % 7) {
        AccountModel customer;
        customer.id = u"C%1"_s.arg(i % 40);
        customer.name = u"Customer %1 Traders"_s.arg(i % 40);
        p.customer = customer;
    }
    if (i % 5) {
        UserModel staff;
        staff.id = u"U%1"_s.arg(i % 6);
        staff.name = u"Staff %1"_s.arg(i % 6);
        p.assignedStaff = staff;
    }
    p.status = ProjectsViewController::statusList().at(i % 3);
    p.priority = ProjectsViewController::priorityList().at(i % 4);
    p.startDate = DateTimeValue::local(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime()));
    p.endDate = DateTimeValue::local(QDateTime(QDate(2026, 2, 1).addDays(i % 365), QTime()));
    p.agreedFee = 1000.0 + i;
    p.isActive = true;
    return p;
}

const QList<ProjectModel> &projects()
{
    static const QList<ProjectModel> list = list_bench::made(projectCount, &makeProject);
    return list;
}

const std::string &pageJson()
{
    static const std::string text =
        list_bench::jsonArray(projects(), [](const auto &p) { return codec::encodeRecord(p); });
    return text;
}

const RecordColumns<ProjectModel> &columns()
{
    static const RecordColumns<ProjectModel> c = ProjectsViewController::columns();
    return c;
}

const QList<GridRow> &rows()
{
    static const QList<GridRow> made = columns().rows(projects());
    return made;
}

// What the worker reads of the reply: the page's 1,000 projects from their JSON.
void PageDecoded(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(projectModelFromJson(pageJson()));
}

// What the worker does next: every row made from its project.
void RowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(projects()));
}

struct Screen : list_bench::ServerPageScreen<ProjectModel>
{
    Screen()
        : ServerPageScreen(columns(), rows(), projects())
    {}
};

// The rows made on the worker handed to the grid: the UI thread's share of a page, the goal
// being one frame.
void ShownOnTheUiThread(benchmark::State &state)
{
    Screen screen;
    for (auto _ : state) {
        screen.show();
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

// The grid painted once per frame while it scrolls down a screenful at a time.
void ScrolledFrame(benchmark::State &state)
{
    Screen screen;
    list_bench::scrolledFrames(state, screen.window, screen.grid);
}

// A title clicked: the grid hands its sort to the list, which works out the query it sends once
// the changes pause.
void SortClicked(benchmark::State &state)
{
    ProjectsViewController controller;
    RecordGrid<ProjectModel> grid(ProjectsViewController::columns());
    grid.follow(&controller.projects, ServerPaging{.keepsPage = true});
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        grid.setSort(
            GridSort{u"name"_s, descending ? SortOrder::descending : SortOrder::ascending});
        benchmark::DoNotOptimize(controller.projects.query());
    }
}

} // namespace

BENCHMARK(PageDecoded)->Unit(benchmark::kMillisecond);
BENCHMARK(RowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(ShownOnTheUiThread)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrolledFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(SortClicked)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { rows(); });
}
