// The GST reports over a year of 50,000 GST sales of five lines (250,000 item lines) and over
// its busiest month: the HSN-wise rows and the HSN summary made (a worker's share, against 200 ms
// for the year and 20 ms for a month), the grid's rows made from the HSN-wise rows (a worker's
// share too), and once the rows are in: the first page shown, a sort by the tax and a keystroke
// in the HSN filter over every row of the single page. The grid cuts such a page on a worker, so
// each of these is timed from the ask until the page is on screen ("Time") and by the window
// thread's own CPU meanwhile ("CPU", against a frame, 16 ms); the window is not painted (the
// painted frame is bench_grid's).
#include "app/modules/hsn_wise_report/controllers/hsn_wise_report_controller.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int saleCount = 50'000;
constexpr int linesPerSale = 5;

// Forty HSN codes at four rates, local and inter-state sales in turn, a line in fifty without
// a code.
std::string lineJson(int sale, int line)
{
    const int n = sale * linesPerSale + line;
    static const int rates[] = {5, 12, 18, 28};
    const int rate = rates[n % 4];
    const double exc = 100 + (n % 997) * 0.75;
    const double quantity = 1 + n % 5;
    const std::string code =
        n % 50 == 0 ? "" : ",\"taxId\":\"" + std::to_string(8400 + n % 40) + "\"";
    return "{\"product\":{\"_id\":\"p" + std::to_string(n % 400) +
           "\",\"isStockManaged\":true,\"isEnabled\":true,\"isVariable\":false,"
           "\"isPriceFixed\":false,\"type\":\"Goods\"" +
           code + ",\"taxScheme\":{\"value\":" + std::to_string(rate) +
           "}},\"quantity\":" + std::to_string(quantity) +
           ",\"unit_price_before_discount\":0,\"unit_price\":0,\"unitMrp\":0,"
           "\"line_discount_type\":\"fixed\",\"line_discount_amount\":0,"
           "\"unit_price_inc_tax\":" +
           std::to_string(exc * (100 + rate) / 100) +
           ",\"unit_price_exc_tax\":" + std::to_string(exc) +
           ",\"item_tax\":" + std::to_string(exc * rate / 100 * quantity) +
           ",\"sell_line_note\":\"\"}";
}

SaleModel sale(int i)
{
    const bool inter = i % 3 == 0;
    const QDate day = QDate(2026, 4, 1).addDays(i * 365 / saleCount);
    std::string lines;
    for (int l = 0; l < linesPerSale; ++l)
        lines += (l ? "," : "") + lineJson(i, l);
    const std::string date = day.toString(u"yyyy-MM-dd"_s).toStdString() + "T10:00:00.000";
    return SaleModel::fromJson(codec::parseObject(
        R"({"_id":"s)" + std::to_string(i) +
        R"(","isSaleReturn":false,"status":"final","isQuotation":false,"paymentStatus":"paid",)"
        R"("isPaid":true,"saleType":"Sales","saleDate":")" +
        date +
        R"(","taxableValue":0,"taxValue":1,"discount":0,"finalTotal":0,"dueAmount":0,)"
        R"("roundOffAmount":0,"invoiceNo":"GS-)" +
        std::to_string(i) + R"(","gstType":")" + (inter ? "IGST" : "LGST") +
        R"(","taxData":{"taxTreatment":")" + (inter ? "IGST" : "LGST") +
        R"(","taxMode":"GST"},"customer":{"name":"Party )" + std::to_string(i % 700) +
        R"(","address":{"state":"Kerala","stateCode":"32"}},)"
        R"("paymentLines":[{"name":"Cash"}],"itemLines":[)" +
        lines + "]}"));
}

const QList<SaleModel> &year()
{
    static const QList<SaleModel> sales = list_bench::made(saleCount, &sale);
    return sales;
}

// December, the busiest month of a shop's year: a twelfth of the sales and a half more.
const QList<SaleModel> &month()
{
    static const QList<SaleModel> sales = year().mid(0, saleCount / 8);
    return sales;
}

const QList<HsnSummaryModel> &yearRows()
{
    static const QList<HsnSummaryModel> rows = hsn_summary::hsnWiseRows(year());
    return rows;
}

const RecordColumns<HsnSummaryModel> &columns()
{
    static const RecordColumns<HsnSummaryModel> c = HsnWiseReportController::getTableHead();
    return c;
}

void HsnRowsYear(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hsn_summary::hsnWiseRows(year()));
    state.counters["rows"] = double(yearRows().size());
}

void HsnSummaryYear(benchmark::State &state)
{
    qsizetype rows = 0;
    for (auto _ : state)
        rows = hsn_summary::hsnSummaryRows(year()).size();
    state.counters["rows"] = double(rows);
}

// The GSTR-3B's lines of the same year (made on a worker), a return's figures against the sales.
void TaxSummaryYear(benchmark::State &state)
{
    qsizetype rows = 0;
    for (auto _ : state)
        rows = hsn_summary::taxSummaryRows(year()).size();
    state.counters["rows"] = double(rows);
}

void HsnRowsMonth(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hsn_summary::hsnWiseRows(month()));
    state.counters["sales"] = double(month().size());
}

void HsnSummaryMonth(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(hsn_summary::hsnSummaryRows(month()));
}

void GridRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(yearRows()));
}

// Asks and waits, the window's thread idle, until the grid shows the answer.
template<typename Ask>
void untilShown(benchmark::State &state, DataGrid *grid, Ask ask)
{
    if (!list_bench::untilShown(grid, ask))
        state.SkipWithError("the grid showed no page");
}

// The year's rows in the single-page grid, as the report shows them.
struct Screen
{
    QWidget window;
    RxList<HsnSummaryModel> list;
    RecordGrid<HsnSummaryModel> *grid;

    Screen()
        : grid(new RecordGrid<HsnSummaryModel>(columns(), &window))
    {
        grid->setGeometry(0, 0, 1366, 768);
        window.resize(1366, 768);
        grid->setPageSize(0);
        grid->setFilterRowVisible(true);
        list.assign(yearRows());
        grid->follow(&list);
        window.show();
        while (grid->state().totalRows() < yearRows().size())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        window.setUpdatesEnabled(false);
    }
};

// The rows made on a worker handed to the grid until its one page is on screen.
void FirstPageShown(benchmark::State &state)
{
    const QList<GridRow> rows = columns().rows(yearRows());
    QWidget window;
    auto *grid = new DataGrid(columns().columns(), &window);
    grid->setPageSize(0);
    window.resize(1366, 768);
    window.show();
    QCoreApplication::processEvents();
    window.setUpdatesEnabled(false);
    for (auto _ : state)
        untilShown(state, grid, [&] { grid->setClientRows(rows); });
    bench_guard::requireRows(state, grid->state().rows().size());
}

void SortByTax(benchmark::State &state)
{
    Screen screen;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        untilShown(state, screen.grid, [&] {
            screen.grid->setSort(GridSort{u"totalTaxAmount"_s, descending ? SortOrder::descending
                                                                          : SortOrder::ascending});
        });
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
    bench_guard::requireRows(state, screen.grid->state().totalRows());
}

// One keystroke in the HSN filter once its delay has passed, "8" to "8439".
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    const QString typed = u"8439"_s;
    int length = 0;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        untilShown(state, screen.grid, [&] {
            screen.grid->setFilterRows({{u"hsn"_s, u"Starts with"_s, typed.left(length)}});
        });
        kept = screen.grid->state().totalRows();
    }
    state.counters["kept"] = double(kept);
}

} // namespace

BENCHMARK(HsnRowsYear)->Unit(benchmark::kMillisecond);
BENCHMARK(HsnSummaryYear)->Unit(benchmark::kMillisecond);
BENCHMARK(TaxSummaryYear)->Unit(benchmark::kMillisecond);
BENCHMARK(HsnRowsMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(HsnSummaryMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(GridRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPageShown)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByTax)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { yearRows(); });
}
