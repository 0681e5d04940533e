// The sales report over 50,000 documents of ten lines each (returns among them, three payment
// accounts): the reply read into records, the summaries and the item rows made and the grids'
// rows made from them (the workers' shares), and the UI thread's share once the rows are in: a
// change of tab to the other grid painted, a sort and a column-filter keystroke in the voucher
// grid and in the item grid, each against a frame (16 ms). Grids of that many rows sort and
// filter on a worker, so a sort or keystroke is timed from the ask until its page is shown
// ("Time") and by the window thread's own CPU meanwhile ("CPU", the figure held to a frame).
#include "app/data/api/base_api.h"
#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/widgets/grid/record_grid.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>
#include <QStackedWidget>

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// ORVANE_BENCH_DOCUMENTS: fewer, to see how the memory grows with them.
const int documentCount = qEnvironmentVariableIsSet("ORVANE_BENCH_DOCUMENTS")
                              ? qEnvironmentVariableIntValue("ORVANE_BENCH_DOCUMENTS")
                              : 50'000;
constexpr int linesPerDocument = 10;

std::string documentJson(int i)
{
    const bool isReturn = i % 25 == 0;
    std::string lines;
    double total = 0;
    for (int l = 0; l < linesPerDocument; ++l) {
        const int sku = (i * 7 + l * 13) % 800;
        const double price = 20 + sku % 97;
        const double qty = 1 + (i + l) % 4;
        total += price * qty;
        if (l)
            lines += ',';
        lines +=
            "{\"product\":{\"_id\":\"p" + std::to_string(sku) + "\",\"sku\":\"SKU-" +
            std::to_string(sku) + "\",\"name\":\"Product " + std::to_string(sku) +
            // A category on one product in ten: the strict rule keeps the other nine, which
            // have none, and those of the chosen one.
            (sku % 10 == 0 ? "\",\"category\":{\"_id\":\"c" + std::to_string(sku % 3) + "\"}"
                           : std::string("\"")) +
            ",\"isStockManaged\":true,\"isEnabled\":true," +
            "\"isVariable\":false,\"isPriceFixed\":false},\"quantity\":" + std::to_string(qty) +
            ",\"unit_price\":" + std::to_string(price) +
            ",\"unit_price_before_discount\":" + std::to_string(price) +
            ",\"unitMrp\":" + std::to_string(price) +
            ",\"line_discount_type\":\"fixed\",\"line_discount_amount\":0" +
            ",\"unit_price_inc_tax\":" + std::to_string(price) +
            ",\"unit_price_exc_tax\":" + std::to_string(price) +
            ",\"item_tax\":0,\"sell_line_note\":\"\",\"staff\":\"u" + std::to_string(l % 2) +
            "\",\"profitData\":{\"taxInput\":0,\"taxPayable\":0,\"grossProfit\":0,"
            "\"purchaseCost\":" +
            std::to_string(price * 0.7) + ",\"netProfit\":" + std::to_string(price * 0.3) + "}}";
    }
    char date[32];
    const QDate day = QDate(2026, 4, 1).addDays(i / 200);
    std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:00.000Z", day.year(), day.month(),
                  day.day(), 4 + (i % 200) / 20, (i * 7) % 60);
    const std::string account = std::to_string(i % 3);
    return "{\"_id\":\"s" + std::to_string(i) + "\",\"invoiceNo\":\"INV-" + std::to_string(i) +
           "\",\"isSaleReturn\":" + (isReturn ? "true" : "false") +
           ",\"status\":\"final\",\"isQuotation\":false,\"paymentStatus\":\"paid\"" +
           ",\"isPaid\":true,\"saleType\":\"" + (isReturn ? "Return" : "Sales") +
           "\",\"roundOffAmount\":0" + ",\"saleDate\":\"" + date + "\",\"customer\":{\"_id\":\"c" +
           std::to_string(i % 300) + "\",\"name\":\"Customer " + std::to_string(i % 300) +
           "\"},\"taxableValue\":" + std::to_string(total * 0.95) +
           ",\"taxValue\":" + std::to_string(total * 0.05) +
           ",\"discount\":0,\"finalTotal\":" + std::to_string(total) +
           ",\"dueAmount\":0,\"profitData\":{\"totalPurchaseCostInc\":" +
           std::to_string(total * 0.7) + ",\"totalNetProfit\":" + std::to_string(total * 0.3) +
           "},\"itemLines\":[" + lines + "],\"paymentLines\":[{\"to\":{\"_id\":\"a" + account +
           "\",\"name\":\"Account " + account + "\"},\"amount\":" + std::to_string(total) + "}]}";
}

const std::string &reply()
{
    static const std::string text = [] {
        std::string out = "{\"success\":true,\"data\":[";
        for (int i = 0; i < documentCount; ++i) {
            if (i)
                out += ',';
            out += documentJson(i);
        }
        return out + "]}";
    }();
    return text;
}

QList<SaleModel> readReply()
{
    const boost::json::value parsed = boost::json::parse(reply());
    return api::detail::readDataList<SaleModel>(parsed.as_object());
}

const QList<SaleModel> &documents()
{
    static const QList<SaleModel> read = readReply();
    return read;
}

const sales_report::Report &report()
{
    static const sales_report::Report built = sales_report::build(documents(), {u"c1"_s}, true);
    return built;
}

SalesReportController &controller()
{
    static SalesReportController c(QDate(2026, 4, 1), true);
    return c;
}

const grid::RecordColumns<SaleModel> &voucherColumns()
{
    static const auto c = SalesReportController::voucherColumns(report().accounts, true);
    return c;
}

const grid::RecordColumns<sales_report::ItemRow> &itemColumns()
{
    static const auto c = controller().itemColumns(true);
    return c;
}

void ReplyRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readReply());
    state.counters["MB"] = double(reply().size()) / 1e6;
}

// The summaries and the item rows under the strict category rule, as the load's worker makes
// them.
void ReportBuilt(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sales_report::build(documents(), {u"c1"_s}, true));
    state.counters["item_rows"] = double(report().itemRows.size());
}

// The grids' rows, made on the grid's worker from the lists handed to it.
void VoucherRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(voucherColumns().rows(report().documents));
}

void ItemRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(itemColumns().rows(report().itemRows));
}

// Both grids over the report as the page holds them, one on screen at a time.
struct Screen
{
    QStackedWidget views;
    RxList<SaleModel> voucherList;
    RxList<sales_report::ItemRow> itemList;
    RecordGrid<SaleModel> *vouchers;
    RecordGrid<sales_report::ItemRow> *items;

    Screen()
        : vouchers(new RecordGrid<SaleModel>(voucherColumns()))
        , items(new RecordGrid<sales_report::ItemRow>(itemColumns()))
    {
        views.resize(1366, 768);
        for (DataGrid *grid : {static_cast<DataGrid *>(vouchers), static_cast<DataGrid *>(items)}) {
            grid->setPageSize(0);
            grid->setFilterRowVisible(true);
            views.addWidget(grid);
        }
        voucherList.assign(report().documents);
        itemList.assign(report().itemRows);
        vouchers->follow(&voucherList);
        items->follow(&itemList);
        views.show();
        // Each grid on screen in turn until the rows its worker makes are in, as a tab shows it.
        for (DataGrid *grid : {static_cast<DataGrid *>(items), static_cast<DataGrid *>(vouchers)}) {
            views.setCurrentWidget(grid);
            const qsizetype wanted =
                grid == items ? report().itemRows.size() : report().documents.size();
            while (grid->state().totalRows() < wanted)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::processEvents();
        }
    }
};

Screen &screen()
{
    // Never destroyed: its widgets must not outlive the application object at exit.
    static Screen *s = new Screen;
    return *s;
}

// "Vouchers" to "Item Wise" and back, each painted.
void TabChange(benchmark::State &state)
{
    Screen &s = screen();
    bool onItems = false;
    for (auto _ : state) {
        onItems = !onItems;
        s.views.setCurrentWidget(onItems ? static_cast<QWidget *>(s.items) : s.vouchers);
        s.views.repaint();
    }
    bench_guard::requireRows(state, s.items->state().totalRows());
}

template<typename M>
void sortBy(benchmark::State &state, RecordGrid<M> *grid, const QString &field)
{
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        if (!list_bench::askedAndShown(state, grid, [&] {
                grid->setSort(grid::GridSort{field, descending ? grid::SortOrder::descending
                                                               : grid::SortOrder::ascending});
            }))
            return;
        benchmark::DoNotOptimize(grid->recordAt(0));
    }
    bench_guard::requireRows(state, grid->state().totalRows());
}

void SortVouchers(benchmark::State &state)
{
    sortBy(state, screen().vouchers, u"totalAmount"_s);
}

void SortItems(benchmark::State &state)
{
    sortBy(state, screen().items, u"totalAmount"_s);
}

// One keystroke in the voucher-number filter once its delay has passed, "I" to "INV-4999".
template<typename M>
void filterKeystroke(benchmark::State &state, RecordGrid<M> *grid)
{
    const QString typed = u"INV-4999"_s;
    int length = 0;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        if (!list_bench::askedAndShown(state, grid, [&] {
                grid->setFilterRows({{u"voucherNo"_s, u"Starts with"_s, typed.left(length)}});
            }))
            return;
        kept = grid->state().totalRows();
    }
    list_bench::untilShown(grid, [&] { grid->setFilterRows({}); });
    state.counters["kept"] = double(kept);
}

void FilterVouchers(benchmark::State &state)
{
    filterKeystroke(state, screen().vouchers);
}

void FilterItems(benchmark::State &state)
{
    filterKeystroke(state, screen().items);
}

} // namespace

BENCHMARK(ReplyRead)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportBuilt)->Unit(benchmark::kMillisecond);
BENCHMARK(VoucherRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(ItemRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(TabChange)->Unit(benchmark::kMillisecond);
BENCHMARK(SortVouchers)->Unit(benchmark::kMillisecond);
BENCHMARK(SortItems)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterVouchers)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterItems)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { report(); });
}
