// The payment list's page of 1,000 vouchers: the server's page read into records (on a worker,
// off the UI thread), the grid's rows made from them (also on a worker), the UI thread's share
// of showing them, a scrolled frame, and a sort from a title (the server sorts: the UI thread
// only works out the query it sends once the changes pause).
#include "app/modules/vouchers/controllers/voucher_list_controller.h"
#include "list_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int voucherCount = 1'000;

AccountModel account(const QString &id, const QString &name, const QString &type)
{
    AccountModel a;
    a.id = id;
    a.name = name;
    a.type = type;
    return a;
}

VoucherModel makeVoucher(int i)
{
    VoucherModel v;
    v.id = u"6650d1%1"_s.arg(i, 18, 16, QChar(u'0'));
    v.voucherNo = u"PAY-%1"_s.arg(i, 6, 10, QChar(u'0'));
    v.type = u"payment"_s;
    v.location = u"L1"_s;
    v.date = DateTimeValue::local(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(10, i % 60)));
    if (i % 9)
        v.description = u"Rent and power for month %1"_s.arg(i % 12 + 1);
    const AccountModel from = i % 3 ? account(u"cash"_s, u"Cash"_s, u"Cash-in-hand"_s)
                                    : account(u"bank"_s, u"Federal Bank"_s, u"Bank Accounts"_s);
    QList<TransactionModel> lines;
    for (int n = 0; n < 1 + i % 3; ++n) {
        TransactionModel line;
        line.type = u"payment"_s;
        line.from = from;
        line.to = account(u"a%1"_s.arg((i + n) % 50), u"Supplier %1 Wholesale"_s.arg((i + n) % 50),
                          u"sundry-creditors"_s);
        line.amount = 100.0 + (i * 37 + n) % 9000;
        line.narration = u"Line %1"_s.arg(n + 1);
        lines.append(line);
    }
    double total = 0;
    for (const TransactionModel &line : lines)
        total += line.amount.value_or(0);
    v.finalTotal = total;
    v.transactionLines = lines;
    return v;
}

const QList<VoucherModel> &vouchers()
{
    static const QList<VoucherModel> list = list_bench::made(voucherCount, &makeVoucher);
    return list;
}

const std::string &pageJson()
{
    static const std::string text =
        list_bench::jsonArray(vouchers(), [](const auto &v) { return voucherModelToJson(v); });
    return text;
}

const RecordColumns<VoucherModel> &columns()
{
    static const RecordColumns<VoucherModel> c =
        VoucherListController::columnsFor(VoucherListKind::payments());
    return c;
}

const QList<GridRow> &rows()
{
    static const QList<GridRow> made = columns().rows(vouchers());
    return made;
}

// What the worker reads of the reply: the page's 1,000 vouchers from their JSON.
void PageDecoded(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(voucherModelsFromJson(pageJson()));
}

// What the worker does next: every row made from its voucher (the account cell's names
// gathered from the lines).
void RowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(vouchers()));
}

struct Screen : list_bench::ServerPageScreen<VoucherModel>
{
    Screen()
        : ServerPageScreen(columns(), rows(), vouchers())
    {}
};

// The rows made on the worker handed to the grid: the UI thread's share of a page.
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
// the changes pause; the page comes back sorted by the server.
void SortClicked(benchmark::State &state)
{
    PaymentsController controller;
    RecordGrid<VoucherModel> grid(controller.columns());
    grid.follow(&controller.vouchers, ServerPaging{.keepsPage = true});
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        grid.setSort(
            GridSort{u"finalTotal"_s, descending ? SortOrder::descending : SortOrder::ascending});
        benchmark::DoNotOptimize(controller.vouchers.query());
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
