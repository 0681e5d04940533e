// The expense report over 50,000 expense vouchers of two lines: the grid's rows made from the
// vouchers (the report's grid makes them on a worker; goal: a worker's share, well under a
// second), and the workbook's "Total:" sum over every row.
#include "app/modules/expense_report/controllers/expense_report_controller.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int voucherCount = 50'000;

VoucherModel voucher(int i)
{
    const std::string n = std::to_string(i);
    return VoucherModel::fromJson(codec::parseObject(
        R"({"_id":"v)" + n + R"(","voucherNo":"PV/)" + n +
        R"(","type":"payment","date":"2026-09-15T10:00:00.000","finalTotal":)" +
        std::to_string(100 + i % 997) + (i % 3 ? R"(,"description":"Rent )" + n + "\"" : "") +
        R"(,"transactionLines":[{"amount":60,"to":{"_id":"a1","name":"Shop Rent"},)"
        R"("from":{"_id":"c1","name":"Cash"}},{"amount":40,"to":{"_id":"a2","name":"Freight"},)"
        R"("from":{"_id":"b1","name":"Bank"}}]})"));
}

const QList<VoucherModel> &vouchers()
{
    static const QList<VoucherModel> made = list_bench::made(voucherCount, &voucher);
    return made;
}

const grid::RecordColumns<VoucherModel> &columns()
{
    static const grid::RecordColumns<VoucherModel> c = ExpenseReportController::getTableHead();
    return c;
}

void GridRowsMade(benchmark::State &state)
{
    qsizetype rows = 0;
    for (auto _ : state)
        rows = columns().rows(vouchers()).size();
    bench_guard::requireRows(state, rows);
    state.counters["vouchers"] = double(vouchers().size());
}

} // namespace

BENCHMARK(GridRowsMade)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { vouchers(); });
}
