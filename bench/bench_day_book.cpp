// A day book of 50,000 entries at two locations, held whole and paged here: the reply's "data"
// read into records (a worker's share, as the REST client does it), the grid's rows made (a
// worker's share too, before the grid shows them), and the UI thread's share of a page change,
// a sort by cash, a page-size change to 100 and a filter keystroke on the voucher number, each
// against the goal of a frame (16 ms).
#include "app/data/api/base_api.h"
#include "app/modules/day_book/controllers/day_book_controller.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int entryCount = 50'000;

// Sales, purchases, receipts, payments, journals and stock journals in turn, 140 a day, their
// amounts split over bank, cash, advance and due.
std::string entryJson(int i)
{
    static const char *const kinds[] = {"sale",    "purchase", "receipt",
                                        "payment", "journal",  "stockjournal"};
    const double value = 100 + (i % 997) * 1.25;
    const double cash = i % 3 == 0 ? value : value / 2;
    const double bank = value - cash;
    char date[32];
    const QDate day = QDate(2026, 4, 1).addDays(i / 140);
    std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:00.000Z", day.year(), day.month(),
                  day.day(), 4 + (i % 140) / 12, (i * 7) % 60);
    std::string out =
        "{\"_id\":\"6650e1" + std::to_string(100000000000000000LL + i) + "\",\"type\":\"" +
        kinds[i % 6] + "\",\"date\":\"" + date + "\",\"voucherNo\":\"DB-" + std::to_string(i) +
        "\",\"refNo\":\"R" + std::to_string(i % 500) + "\",\"paymentType\":\"Split\"," +
        "\"from\":{\"_id\":\"a" + std::to_string(i % 300) + "\",\"name\":\"Party " +
        std::to_string(i % 300) + "\"}," +
        "\"to\":{\"_id\":\"cash\",\"name\":\"Cash\"},\"voucherValue\":" + std::to_string(value) +
        ",\"byCash\":" + std::to_string(cash) + ",\"byBank\":" + std::to_string(bank) +
        (i % 4 == 0 ? ",\"byDue\":25" : "") + (i % 10 == 0 ? ",\"byAdvanceBalance\":5" : "") +
        ",\"description\":\"Entry " + std::to_string(i) + "\"}";
    return out;
}

const std::string &reply()
{
    static const std::string text = [] {
        std::string out = "{\"success\":true,\"data\":[";
        for (int i = 0; i < entryCount; ++i) {
            if (i)
                out += ',';
            out += entryJson(i);
        }
        return out + "]}";
    }();
    return text;
}

QList<LedgerAioItemModel> readReply()
{
    const boost::json::value parsed = boost::json::parse(reply());
    return api::detail::readDataList<LedgerAioItemModel>(parsed.as_object());
}

const QList<LedgerAioItemModel> &entries()
{
    static const QList<LedgerAioItemModel> list = readReply();
    return list;
}

const RecordColumns<LedgerAioItemModel> &columns()
{
    static const RecordColumns<LedgerAioItemModel> c = DayBookController::getTableHead();
    return c;
}

void ReplyRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readReply());
    state.counters["MB"] = double(reply().size()) / 1e6;
}

void RowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(entries()));
    state.counters["rows"] = double(entries().size());
}

struct Screen
{
    QWidget window;
    RxList<LedgerAioItemModel> list;
    RecordGrid<LedgerAioItemModel> *grid;

    Screen()
        : grid(new RecordGrid<LedgerAioItemModel>(columns(), &window))
    {
        grid->setGeometry(0, 0, 1366, 768);
        window.resize(1366, 768);
        grid->setPageSize(25);
        list.assign(entries());
        grid->follow(&list);
        window.show();
        // A list this long has its rows made on a worker: the screen is ready once they show.
        while (grid->state().totalRows() < entryCount)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
    }
};

// The next page of 25, as the pager's button asks it, with the page's sums under it.
void PageChange(benchmark::State &state)
{
    Screen screen;
    int page = 1;
    for (auto _ : state) {
        page = page % 2000 + 1;
        if (!list_bench::askedAndShown(state, screen.grid, [&] { screen.grid->requestPage(page); }))
            break;
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(screen.grid->footerText(11));
    }
    bench_guard::requireRows(state, screen.grid->state().rows().size());
}

void SortByCash(benchmark::State &state)
{
    Screen screen;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setSort(GridSort{u"byCash"_s, descending ? SortOrder::descending
                                                                      : SortOrder::ascending});
            }))
            break;
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
    bench_guard::requireRows(state, screen.grid->state().totalRows());
}

// "100" chosen in the page-size list and back to "25".
void PageSizeChange(benchmark::State &state)
{
    Screen screen;
    bool large = false;
    for (auto _ : state) {
        large = !large;
        if (!list_bench::askedAndShown(state, screen.grid,
                                       [&] { screen.grid->setPageSize(large ? 100 : 25); }))
            break;
        QCoreApplication::processEvents();
    }
    bench_guard::requireRows(state, screen.grid->state().rows().size());
}

// One keystroke in the voucher number's filter once its delay has passed.
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    const QString typed = u"DB-1234"_s;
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

} // namespace

BENCHMARK(ReplyRead)->Unit(benchmark::kMillisecond);
BENCHMARK(RowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(PageChange)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByCash)->Unit(benchmark::kMillisecond);
BENCHMARK(PageSizeChange)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { entries(); });
}
