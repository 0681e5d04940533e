// The purchase list's "All" over 50,000 purchases: the server's page read into records (on a
// worker, off the UI thread), the grid's rows made from them (also on a worker), the UI thread's
// share of showing them, a scrolled frame, and one keystroke of a column filter on the page. The
// rows, the showing and the frame again over the expense purchase list's columns ("expense/1").
#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "list_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int purchaseCount = 50'000;

PurchaseModel makePurchase(int i)
{
    PurchaseModel p;
    p.id = u"6650a8%1"_s.arg(i, 18, 16, QChar(u'0'));
    p.voucherNo = u"PUR-%1"_s.arg(i, 6, 10, QChar(u'0'));
    p.type = u"Purchase"_s;
    p.location = u"L1"_s;
    p.purchaseDate =
        DateTimeValue::local(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(10, i % 60)));
    AccountModel supplier;
    supplier.id = u"s%1"_s.arg(i % 40);
    supplier.name = u"Supplier %1 Wholesale"_s.arg(i % 40);
    p.supplier = supplier;
    p.taxableValue = 100.0 + (i * 37) % 9000;
    p.taxValue = *p.taxableValue * 0.05;
    p.discount = i % 5;
    p.finalTotal = *p.taxableValue + *p.taxValue - *p.discount;
    p.isPaid = i % 3 != 0;
    p.dueAmount = p.isPaid ? 0.0 : *p.finalTotal / 2;
    p.paymentStatus = p.isPaid ? u"paid"_s : u"due"_s;
    p.freightCharges = i % 4 ? 0.0 : 25.0;
    p.roundOffAmount = 0.25;
    p.gstType = i % 2 ? u"LGST"_s : u"IGST"_s;
    return p;
}

const QList<PurchaseModel> &purchases()
{
    static const QList<PurchaseModel> list = list_bench::made(purchaseCount, &makePurchase);
    return list;
}

const std::string &pageJson()
{
    static const std::string text =
        list_bench::jsonArray(purchases(), [](const auto &p) { return purchaseModelToJson(p); });
    return text;
}

const RecordColumns<PurchaseModel> &columns(bool expense = false)
{
    static const RecordColumns<PurchaseModel> c =
        PurchaseListController::columnsFor({.type = u"Purchase"_s, .title = u"Purchases"_s});
    static const RecordColumns<PurchaseModel> e =
        PurchaseListController::columnsFor({.type = u"Purchase"_s,
                                            .title = u"Expense Purchases"_s,
                                            .family = &PurchaseFamily::expenses()});
    return expense ? e : c;
}

const QList<GridRow> &rows(bool expense = false)
{
    static const QList<GridRow> made = columns().rows(purchases());
    static const QList<GridRow> expenses = columns(true).rows(purchases());
    return expense ? expenses : made;
}

// What the worker reads of the reply: 50,000 purchases from their JSON.
void AllDecoded(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(purchaseModelsFromJson(pageJson()));
}

// What the worker does next for "All": every row made from its record.
void AllRowsMade(benchmark::State &state)
{
    const bool expense = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(columns(expense).rows(purchases()));
}

struct Screen : list_bench::ServerPageScreen<PurchaseModel>
{
    explicit Screen(bool expense)
        : ServerPageScreen(columns(expense), rows(expense), purchases())
    {}
};

// The rows made on the worker handed to the grid: the UI thread's share of a page.
void AllShownOnTheUiThread(benchmark::State &state)
{
    Screen screen(state.range(0) != 0);
    for (auto _ : state) {
        screen.show();
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

// The grid painted once per frame while it scrolls down a screenful at a time.
void ScrolledFrame(benchmark::State &state)
{
    Screen screen(state.range(0) != 0);
    list_bench::scrolledFrames(state, screen.window, screen.grid);
}

// A keystroke in a column filter: the grid hands its filters to the list, which works out the
// query it will send once the typing pauses (the server filters), which is all the UI thread
// does until the reply comes.
void FilterKeystroke(benchmark::State &state)
{
    PurchaseListController controller({.type = u"Purchase"_s, .title = u"Purchases"_s});
    RecordGrid<PurchaseModel> grid(controller.columns());
    grid.follow(&controller.purchases, ServerPaging{.keepsPage = true});
    int key = 0;
    for (auto _ : state) {
        ++key;
        grid.setFilterRows({{u"voucherNo"_s, u"Search"_s, QString::number(key % 1000)}});
        benchmark::DoNotOptimize(controller.purchases.query());
    }
}

// The five sums under the amount columns over every row.
void FooterSums(benchmark::State &state)
{
    double total = 0;
    for (auto _ : state) {
        for (const QString &field :
             {u"taxableValue"_s, u"taxValue"_s, u"discount"_s, u"dueAmount"_s, u"finalTotal"_s})
            total += fieldSum(rows(), field);
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(AllDecoded)->Unit(benchmark::kMillisecond);
BENCHMARK(AllRowsMade)->ArgName("expense")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AllShownOnTheUiThread)->ArgName("expense")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrolledFrame)->ArgName("expense")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(FooterSums)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] {
        rows();
        rows(true);
    });
}
