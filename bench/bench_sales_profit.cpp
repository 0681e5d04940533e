// The sales profit report (V2) over a statement of 5,000 bills of 4 item lines: the reply's text
// decoded into the statement (a worker's share), and once it is in, a page step, the page of 20
// bills shown on the window's thread (against a frame, 16 ms); the window is not painted.
#include "app/core/container.h"
#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"
#include "app/modules/sales_profit_report/views/sales_profit_report_view.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int billCount = 5'000;
constexpr int linesPerBill = 4;

std::string itemJson(int bill, int line)
{
    const int n = bill * linesPerBill + line;
    return "{\"_id\":\"p" + std::to_string(n % 400) + "\",\"name\":\"Product " +
           std::to_string(n % 400) + "\",\"sku\":\"SKU-" + std::to_string(n % 400) +
           "\",\"taxId\":\"0904\",\"quantity\":" + std::to_string(1 + n % 5) +
           ",\"mrp\":560,\"salePrice\":520,\"purchaseCost\":470.48,\"grossProfit\":24.76,"
           "\"taxPayable\":1.24,\"netProfit\":23.52}";
}

const std::string &statementJson()
{
    static const std::string text = [] {
        std::string bills;
        for (int b = 0; b < billCount; ++b) {
            std::string items;
            for (int l = 0; l < linesPerBill; ++l)
                items += (l ? "," : "") + itemJson(b, l);
            bills += (b ? "," : "") + std::string("{\"_id\":\"b") + std::to_string(b) +
                     "\",\"voucherNo\":\"INV-" + std::to_string(b) +
                     "\",\"date\":\"2026-11-20T10:00:00.000\",\"taxableValue\":1980.95,"
                     "\"taxValue\":99.05,\"discount\":0,\"finalTotal\":2080,"
                     "\"grossProfit\":99.04,\"taxPayable\":4.96,\"netProfit\":94.08,"
                     "\"staff\":\"Divya Menon\",\"addedBy\":\"Anil Kumar\",\"itemWise\":[" +
                     items + "]}";
        }
        return "{\"totalSales\":10400000,\"billWise\":[" + bills + "]}";
    }();
    return text;
}

const SalesProfitModel &statement()
{
    static const SalesProfitModel decoded =
        SalesProfitModel::fromJson(codec::parseObject(statementJson()));
    return decoded;
}

void DecodeTheStatement(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SalesProfitModel::fromJson(codec::parseObject(statementJson())));
    state.counters["bills"] = double(statement().billWise.size());
}

// A page step on the large window: the page's 20 bill rows given the new page's bills; with
// `laidOut`, the layouts' pass the new texts ask for is counted too.
void stepPages(benchmark::State &state, bool laidOut)
{
    auto *c = Container::put(new SalesProfitReportController);
    {
        QWidget window;
        auto *view = new SalesProfitReportView(false, &window);
        window.resize(1366, 768);
        window.show();
        // The opening load has no server to ask: wait for it to end, then hand the statement over.
        while (c->report.isLoading())
            QCoreApplication::processEvents();
        c->report.update([](SalesProfitModel &m) { m = statement(); });
        QCoreApplication::processEvents();
        window.setUpdatesEnabled(false);
        int page = 0;
        const int pages = int(c->pageCount());
        for (auto _ : state) {
            page = (page + 1) % pages;
            c->pageIndex = page;
            if (laidOut)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            benchmark::DoNotOptimize(view->bills());
        }
        bench_guard::requireRows(state, c->salesPaginated().size());
    }
    Container::reset();
}

void PageStep(benchmark::State &state)
{
    stepPages(state, false);
}

void PageStepLaidOut(benchmark::State &state)
{
    stepPages(state, true);
}

} // namespace

BENCHMARK(DecodeTheStatement)->Unit(benchmark::kMillisecond);
BENCHMARK(PageStep)->Unit(benchmark::kMillisecond);
BENCHMARK(PageStepLaidOut)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { statement(); });
}
