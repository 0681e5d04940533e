// The quick voucher for a party with 2,000 open bills: the amount spread over them (auto-fill)
// with the remaining line after it, one bill's amount typed with the remaining line after it,
// and the dialog shown at 1366 x 768 with its bills' panel open (how many bill rows exist as
// widgets: only those in view). Each is a frame's work on the UI thread: the goal is within
// 16 ms.
#include "app/modules/add_voucher/controllers/add_voucher_controller.h"
#include "app/modules/add_voucher/views/add_voucher_view.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/tile_grid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int billCount = 2'000;

QList<PendingBill> openBills()
{
    QList<PendingBill> bills;
    bills.reserve(billCount);
    for (int i = 0; i < billCount; ++i)
        bills.append({.id = u"6650d1%1"_s.arg(i, 18, 16, QChar(u'0')),
                      .number = u"INV-%1"_s.arg(i + 1, 5, 10, QChar(u'0')),
                      .date = QDateTime(QDate(2026, 4, 1).addDays(i / 10), QTime(10, 0)),
                      .due = 100.0 + i % 97});
    return bills;
}

// A controller over the bills, as a fetch leaves it (no server: the bills are given).
std::unique_ptr<AddVoucherController> withBills()
{
    auto c = std::make_unique<AddVoucherController>();
    c->pendingBills.assign(openBills());
    return c;
}

void AutoFillAndRemaining(benchmark::State &state)
{
    auto c = withBills();
    // Enough for about half the bills: the walk stops halfway.
    c->amountController = u"150000"_s;
    for (auto _ : state) {
        c->autoFillZoz();
        benchmark::DoNotOptimize(c->billRemainingText());
    }
    state.counters["bills"] = double(c->pendingBills.size());
}

void BillAmountKeystroke(benchmark::State &state)
{
    auto c = withBills();
    c->amountController = u"150000"_s;
    int n = 0;
    for (auto _ : state) {
        c->setPaying(billCount / 2, QString::number(10 + n++ % 80));
        benchmark::DoNotOptimize(c->billRemainingText());
    }
}

void DialogShownWithItsBills(benchmark::State &state)
{
    qsizetype made = 0;
    for (auto _ : state) {
        auto *c = new AddVoucherController;
        c->pendingBills.assign(openBills());
        AddVoucherView view(c, {.initialKind = AddVoucherController::receipt});
        view.resize(683, 768);
        view.show();
        if (view.billPanel())
            view.billPanel()->setExpanded(true);
        QApplication::processEvents();
        if (view.billTable())
            made = view.billTable()->lineList()->builtTiles().size();
        view.hide();
    }
    state.counters["bill rows made"] = double(made);
}

void TypedWithTheDialogShown(benchmark::State &state)
{
    auto *c = new AddVoucherController;
    c->pendingBills.assign(openBills());
    c->amountController = u"150000"_s;
    AddVoucherView view(c, {.initialKind = AddVoucherController::receipt});
    view.resize(683, 768);
    view.show();
    if (view.billPanel())
        view.billPanel()->setExpanded(true);
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        // A bill's amount typed: the list changes, the rows in view and the remaining line
        // redraw.
        c->setPaying(n % 5, QString::number(10 + n % 80));
        ++n;
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(AutoFillAndRemaining)->Unit(benchmark::kMillisecond);
BENCHMARK(BillAmountKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(DialogShownWithItsBills)->Unit(benchmark::kMillisecond);
BENCHMARK(TypedWithTheDialogShown)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
