// The stock transfer list's "All" over 50,000 transfers, paged, sorted and filtered on the
// client: the reply read into records (on a worker), the grid's rows made from them, and the UI
// thread's share of a sort, a filter keystroke, the "Qty" and "Amount" sums and a scrolled frame.
#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"
#include "list_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int transferCount = 50'000;

StockTransferModel makeTransfer(int i)
{
    StockTransferModel t;
    t.id = u"6650b2%1"_s.arg(i, 18, 16, QChar(u'0'));
    t.voucherNo = u"ST-%1"_s.arg(i, 6, 10, QChar(u'0'));
    t.date = DateTimeValue::local(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(0, 0)));
    LocationModel from;
    from.id = u"L1"_s;
    from.name = u"Kozhikode Main"_s;
    LocationModel to;
    to.id = u"L%1"_s.arg(2 + i % 3);
    to.name = u"Branch %1"_s.arg(2 + i % 3);
    t.location = from;
    t.toLocation = to;
    for (int l = 0; l < 1 + i % 3; ++l) {
        stock_transfer_model::ItemLine line;
        line.quantity = 1 + (i + l) % 7;
        line.unitPriceExcTax = 100;
        line.itemTax = 18;
        t.itemLines.append(line);
    }
    t.finalTotal = 118.0 * (1 + i % 7);
    return t;
}

const QList<StockTransferModel> &transfers()
{
    static const QList<StockTransferModel> list = list_bench::made(transferCount, &makeTransfer);
    return list;
}

const std::string &replyJson()
{
    static const std::string text = list_bench::jsonArray(
        transfers(), [](const auto &t) { return stockTransferModelToJson(t); });
    return text;
}

const RecordColumns<StockTransferModel> &columns()
{
    static const RecordColumns<StockTransferModel> c = StockTransferController::columns();
    return c;
}

void AllDecoded(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(stockTransferModelFromJson(replyJson()));
}

void AllRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(transfers()));
}

struct Screen
{
    QWidget window;
    RxList<StockTransferModel> list;
    RecordGrid<StockTransferModel> *grid;

    Screen()
        : grid(new RecordGrid<StockTransferModel>(columns(), &window))
    {
        grid->setGeometry(0, 0, 1366, 768);
        window.resize(1366, 768);
        grid->setPageSize(transferCount);
        list.assign(transfers());
        grid->follow(&list);
        window.show();
        // A list this long has its rows made on a worker: the screen is ready once they show.
        while (grid->state().totalRows() < transferCount)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
    }
};

void SortByAmount(benchmark::State &state)
{
    Screen screen;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setSort(GridSort{u"finalTotal"_s, descending ? SortOrder::descending
                                                                          : SortOrder::ascending});
            }))
            break;
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
}

// One keystroke in the "Voucher No" filter once its delay has passed.
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    const QString typed = u"ST-0012"_s;
    int length = 3;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setFilterRows({{u"voucherNo"_s, u"Contains"_s, typed.left(length)}});
            }))
            break;
        kept = screen.grid->state().totalRows();
    }
    state.counters["kept"] = double(kept);
}

// The worst keystroke: a first letter typed over another, which narrows nothing, every row
// tested and every row kept.
void FilterFirstLetter(benchmark::State &state)
{
    Screen screen;
    bool s = false;
    qint64 kept = 0;
    for (auto _ : state) {
        s = !s;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setFilterRows({{u"voucherNo"_s, u"Contains"_s, s ? u"S"_s : u"T"_s}});
            }))
            break;
        kept = screen.grid->state().totalRows();
    }
    state.counters["kept"] = double(kept);
}

// The "Qty" and "Amount" sums under every row of the page.
void FooterSums(benchmark::State &state)
{
    static const QList<GridRow> rows = columns().rows(transfers());
    double total = 0;
    for (auto _ : state) {
        total += fieldSum(rows, u"qty"_s) + fieldSum(rows, u"finalTotal"_s);
        benchmark::DoNotOptimize(total);
    }
}

void ScrolledFrame(benchmark::State &state)
{
    Screen screen;
    list_bench::scrolledFrames(state, screen.window, screen.grid);
}

} // namespace

BENCHMARK(AllDecoded)->Unit(benchmark::kMillisecond);
BENCHMARK(AllRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByAmount)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterFirstLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(FooterSums)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrolledFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { transfers(); });
}
