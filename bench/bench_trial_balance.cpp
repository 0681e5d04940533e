// A trial balance of 2,000 groups of ten accounts, expanded: the 22,001 lines made and shown in
// the statement table, and one screenful of scroll painted (the goal is a frame, 16 ms). Its A4
// print is measured against reportlab by bench_trial_balance_print.
#include "app/data/models/trial_balance_model.h"
#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/widgets/statement_table.h"
#include "goal_report.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int groupCount = 2'000;
constexpr int accountsPerGroup = 10;

const QList<TrialBalanceModel> &groups()
{
    static const QList<TrialBalanceModel> made = [] {
        QList<TrialBalanceModel> out;
        for (int g = 0; g < groupCount; ++g) {
            TrialBalanceModel group;
            group.groupName = u"Group %1"_s.arg(g + 1);
            for (int a = 0; a < accountsPerGroup; ++a) {
                trial_balance_model::SubItem item;
                item.name = u"Account %1-%2"_s.arg(g + 1).arg(a + 1);
                const double amount = 100.0 + (g * 7 + a * 13) % 997 + 0.25 * a;
                (a % 2 ? item.creditBalance : item.debitBalance) = amount;
                group.debitBalance += item.debitBalance;
                group.creditBalance += item.creditBalance;
                group.subItems.append(item);
            }
            out.append(group);
        }
        return out;
    }();
    return made;
}

// The table's lines as the controller makes them for the expanded view.
QList<StatementRow> expandedRows()
{
    TrialBalanceController c(QDate(2026, 12, 28), std::nullopt);
    c.groups.update([](QList<TrialBalanceModel> &held) { held = groups(); });
    c.isExpanded = true;
    return c.rows();
}

void RowsShown(benchmark::State &state)
{
    StatementTable table({u"Particulars"_s, u"Debit"_s, u"Credit"_s}, {4, 2, 2});
    table.resize(1300, 640);
    table.show();
    for (auto _ : state) {
        table.setRows(expandedRows());
        benchmark::DoNotOptimize(table.viewport()->grab());
    }
    state.counters["rows"] = double(table.rows().size());
}

// One screenful down, painted at once, from the middle of the statement.
void ScrollFrame(benchmark::State &state)
{
    StatementTable table({u"Particulars"_s, u"Debit"_s, u"Credit"_s}, {4, 2, 2});
    table.resize(1300, 640);
    table.show();
    table.setRows(expandedRows());
    QScrollBar *bar = table.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    benchmark::DoNotOptimize(table.viewport()->grab());
    int step = 0;
    for (auto _ : state) {
        bar->setValue(bar->maximum() / 2 + (++step % 2 ? bar->pageStep() : 0));
        // Painted into a picture: an offscreen window is never exposed, so a repaint would
        // draw nothing.
        benchmark::DoNotOptimize(table.viewport()->grab());
    }
}

} // namespace

BENCHMARK(RowsShown)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    groups();
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    goal_report::heading();
    std::printf("%-52s %10.2f ms, made once per load or switch\n",
                "22,001 expanded lines made and shown", reporter.time("RowsShown"));
    goal_report::atMost("a screenful of scroll painted", reporter.time("ScrollFrame"), "ms", 16);
    benchmark::Shutdown();
    return 0;
}
