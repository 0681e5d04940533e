// The product purchase report over a period of 50,000 purchase lines of one product (25,000
// purchases of two of its lines, every tenth with a line of another product too, and 500
// returns that add none):
// the lines and their groups per SKU made (a worker's share), the grid's rows made from the lines
// (a worker's share too), and once the rows are in the paged grid: a page change, a sort by the
// quantity and a keystroke in the invoice filter. The grid filters, sorts and cuts so many rows
// on a worker, so each of these is timed from the ask until the page is on screen ("Time") and by
// the window thread's own CPU meanwhile ("CPU", against a frame, 16 ms); the window is not
// painted (the painted frame is bench_grid's).
#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;
using namespace grid;
using product_sales_report::ProductLine;

namespace {

constexpr int purchaseCount = 25'500;

std::string lineJson(int purchase, int line)
{
    const int n = purchase * 3 + line;
    const bool other = line == 2;
    const std::string sub = "AB12-" + std::to_string(n % 6);
    return std::string("{\"product\":{\"_id\":\"") + (other ? "P2" : "P1") +
           "\",\"sku\":\"AB12\",\"name\":\"Kettle\",\"isStockManaged\":true,\"isEnabled\":true,"
           "\"isVariable\":true,\"isPriceFixed\":false},\"variations\":[{\"_id\":\"v" +
           std::to_string(n % 6) + "\",\"subSku\":\"" + sub +
           "\"}],\"qty\":" + std::to_string(1 + n % 7) + ",\"unit_price\":100,\"unitMrp\":130," +
           "\"unit_price_exc_tax\":" + std::to_string(100 + n % 97) +
           ",\"unit_price_inc_tax\":" + std::to_string(118 + n % 97) +
           ",\"item_tax\":" + std::to_string(18 * (1 + n % 7)) + "}";
}

PurchaseModel purchase(int i)
{
    const QDate day = QDate(2026, 4, 1).addDays(i * 365 / purchaseCount);
    return PurchaseModel::fromJson(codec::parseObject(
        R"({"_id":"b)" + std::to_string(i) + R"(","voucherNo":"PV-)" + std::to_string(i) +
        R"(","isPurchaseReturn":)" + (i % 51 == 0 ? "true" : "false") +
        R"(,"isPaid":false,"location":"L)" + std::to_string(i % 3) + R"(","purchaseDate":")" +
        day.toString(u"yyyy-MM-dd"_s).toStdString() + R"(T10:00:00.000","supplier":{"_id":"A)" +
        std::to_string(i % 300) + R"(","name":"Supplier )" + std::to_string(i % 300) +
        R"("},"itemLines":[)" + lineJson(i, 0) + "," + lineJson(i, 1) +
        (i % 10 == 0 ? "," + lineJson(i, 2) : "") + "]}"));
}

const QList<PurchaseModel> &period()
{
    static const QList<PurchaseModel> purchases = list_bench::made(purchaseCount, &purchase);
    return purchases;
}

const QHash<QString, QString> &locations()
{
    static const QHash<QString, QString> names{
        {u"L0"_s, u"Kozhikode"_s}, {u"L1"_s, u"Kochi"_s}, {u"L2"_s, u"Thrissur"_s}};
    return names;
}

const QList<ProductLine> &lines()
{
    static const QList<ProductLine> made =
        product_purchase_report::build(period(), u"P1"_s, locations()).lines;
    return made;
}

const RecordColumns<ProductLine> &columns()
{
    static const RecordColumns<ProductLine> c = ProductPurchaseReportController::columns();
    return c;
}

void LinesAndGroupsMade(benchmark::State &state)
{
    qsizetype groups = 0;
    for (auto _ : state)
        groups = product_purchase_report::build(period(), u"P1"_s, locations()).groups.size();
    state.counters["lines"] = double(lines().size());
    state.counters["groups"] = double(groups);
}

void GridRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(lines()));
}

// The period's lines in the report's paged grid, 25 a page, as the page shows them.
struct Screen
{
    QWidget window;
    RxList<ProductLine> list;
    RecordGrid<ProductLine> *grid;

    Screen()
        : grid(new RecordGrid<ProductLine>(columns(), &window))
    {
        grid->setGeometry(0, 0, 1366, 768);
        window.resize(1366, 768);
        grid->setPageSize(25);
        grid->setFilterRowVisible(true);
        list.assign(lines());
        grid->follow(&list);
        window.show();
        while (grid->state().totalRows() < lines().size())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        window.setUpdatesEnabled(false);
    }
};

void PageChange(benchmark::State &state)
{
    Screen screen;
    int page = 1;
    const int pages = screen.grid->state().pageCount();
    for (auto _ : state) {
        page = page % pages + 1;
        if (!list_bench::askedAndShown(state, screen.grid, [&] { screen.grid->requestPage(page); }))
            break;
    }
    bench_guard::requireRows(state, screen.grid->model()->rowCount());
    state.counters["pages"] = double(pages);
}

void SortByQty(benchmark::State &state)
{
    Screen screen;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setSort(
                    GridSort{u"qty"_s, descending ? SortOrder::descending : SortOrder::ascending});
            }))
            break;
    }
    bench_guard::requireRows(state, screen.grid->state().totalRows());
}

// One keystroke in the invoice filter once its delay has passed, "P" to "PV-12".
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    const QString typed = u"PV-12"_s;
    int length = 0;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setFilterRows({{u"invoiceNo"_s, u"Contains"_s, typed.left(length)}});
            }))
            break;
        kept = screen.grid->state().totalRows();
    }
    state.counters["kept"] = double(kept);
}

} // namespace

BENCHMARK(LinesAndGroupsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(GridRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(PageChange)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByQty)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { lines(); });
}
