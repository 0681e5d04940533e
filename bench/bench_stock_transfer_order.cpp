// The stock transfer orders: the list's "All" over 50,000 orders (the server's page read into
// records, as on the worker, the grid's rows made, a scrolled frame), and an order of 2,000
// lines of three batches each on its page (the rows made, as on the worker, and the grid of
// them shown, the UI thread's share of the variation switch).
#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"
#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"
#include "list_bench.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

namespace sto = stock_transfer_order;

constexpr int orderCount = 50'000;
constexpr int lineCount = 2'000;

sto::Branch branch(const QString &id, const QString &name)
{
    LocationModel l;
    l.id = id;
    l.name = name;
    return {l, u"A1"_s};
}

StockTransferOrder makeOrder(int i)
{
    StockTransferOrder o;
    o.id = u"6650b8%1"_s.arg(i, 18, 16, QChar(u'0'));
    o.voucherNo = u"STO-%1"_s.arg(i, 6, 10, QChar(u'0'));
    o.date = DateTimeValue::local(QDateTime(QDate(2026, 1, 1).addDays(i % 365), QTime(10, 30)));
    o.status = sto::statuses.at(i % sto::statuses.size());
    o.sourceBranch = branch(u"L1"_s, u"Kozhikode Main"_s);
    o.destinationBranch = branch(u"L%1"_s.arg(2 + i % 3), u"Branch %1"_s.arg(2 + i % 3));
    for (int l = 0; l < 1 + i % 3; ++l) {
        sto::ItemLine line;
        line.qty = 1 + (i + l) % 7;
        line.unitPriceExcTax = 100;
        line.unitPriceIncTax = 118;
        o.itemLines.append(line);
    }
    o.finalTotal = 118.0 * (1 + i % 7);
    return o;
}

const QList<StockTransferOrder> &orders()
{
    static const QList<StockTransferOrder> list = list_bench::made(orderCount, &makeOrder);
    return list;
}

const std::string &pageJson()
{
    static const std::string text = [] {
        const std::string docs = list_bench::jsonArray(
            orders(), [](const StockTransferOrder &o) { return codec::encode(o.toJson()); });
        return R"({"data":{"docs":)" + docs +
               R"(,"totalDocs":50000,"totalPages":1,"pageNo":0,)"
               R"("limit":50000,"from":1,"to":50000}})";
    }();
    return text;
}

const grid::RecordColumns<StockTransferOrder> &columns()
{
    static const grid::RecordColumns<StockTransferOrder> c =
        StockTransferOrderController::columns();
    return c;
}

const StockTransferOrder &bigOrder()
{
    static const StockTransferOrder order = [] {
        StockTransferOrder o;
        o.id = u"O1"_s;
        o.voucherNo = u"STO-BIG"_s;
        for (int i = 0; i < lineCount; ++i) {
            ProductModel p;
            p.id = u"P%1"_s.arg(i);
            p.sku = u"SKU-%1"_s.arg(i);
            p.name = u"Product %1"_s.arg(i);
            QList<ProductVariationModel> own;
            sto::ItemLine line;
            for (int b = 0; b < 3; ++b) {
                ProductVariationModel v;
                v.id = u"V%1-%2"_s.arg(i).arg(b);
                v.subSku = u"SKU-%1-%2"_s.arg(i).arg(b);
                VariationModel size;
                size.name = u"Size"_s;
                v.variation1 = product_variation_model::Variation{size, u"M"_s};
                v.expiresOn = DateTimeValue::local(QDateTime(QDate(2027, 3, 31), QTime(0, 0)));
                v.mrpInc = 150;
                v.salePriceInc = 130;
                own.append(v);
                line.variationLines.append({v, 2, {}});
            }
            p.variationLines = own;
            line.product = p;
            line.qty = 6;
            line.unitPriceIncTax = 118;
            line.unitPriceExcTax = 100;
            line.unitMrp = 150;
            o.itemLines.append(line);
        }
        return o;
    }();
    return order;
}

// The reply of "All" read into the page's records, as the REST client does on its worker.
void AllDecoded(benchmark::State &state)
{
    for (auto _ : state) {
        const boost::json::object reply = codec::parseObject(pageJson());
        benchmark::DoNotOptimize(api::detail::readDataPage<StockTransferOrder>(reply));
    }
}

void AllRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(orders()));
}

void AllScrolledFrame(benchmark::State &state)
{
    static const QList<grid::GridRow> rows = columns().rows(orders());
    list_bench::ServerPageScreen<StockTransferOrder> screen(columns(), rows, orders());
    list_bench::scrolledFrames(state, screen.window, screen.grid);
}

// The order page's rows with the variations on: 2,000 lines and 6,000 variation rows, made on
// a worker when the switch is turned.
void DetailRowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StockTransferOrderDetailsController::rowsOf(bigOrder(), true));
}

// What the UI thread does once the rows are made: the page's grid given the 8,000 rows and
// one frame of it painted.
void DetailSwitchShown(benchmark::State &state)
{
    static const QList<StoDetailRow> rows =
        StockTransferOrderDetailsController::rowsOf(bigOrder(), true);
    static const grid::RecordColumns<StoDetailRow> detailColumns =
        StockTransferOrderDetailsController::tableColumns();
    static const QList<grid::GridRow> gridRows = detailColumns.rows(rows);
    QWidget window;
    window.resize(1366, 768);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        auto *grid = new RecordGrid<StoDetailRow>(detailColumns, &window);
        grid->setGeometry(0, 0, 1366, 768);
        grid->setPageSize(0);
        list_bench::ServerPageScreen<StoDetailRow>::showOn(grid, gridRows, rows);
        grid->show();
        benchmark::DoNotOptimize(window.grab(QRect(0, 0, 1366, 768)));
        state.PauseTiming();
        delete grid;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(AllDecoded)->Unit(benchmark::kMillisecond);
BENCHMARK(AllRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(AllScrolledFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(DetailRowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(DetailSwitchShown)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] {
        orders();
        bigOrder();
    });
}
