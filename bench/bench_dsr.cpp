// The daily sales report over 50,000 documents of ten lines each (returns among them), against
// the goal of a frame (16 ms) for the UI thread's share: the reply read into records and both
// summaries with the totals made (the workers' shares), the report's grid given the sales and
// its first screenful painted (the UI thread's share once the workers are done), and the A4
// print of 5,000 sales laid out and written (a worker's share).
#include "app/data/api/base_api.h"
#include "app/modules/dsr/controllers/dsr_controller.h"
#include "app/modules/dsr/controllers/dsr_summaries.h"
#include "app/modules/dsr/print/dsr_prints.h"
#include "app/widgets/grid/record_grid.h"
#include "bench_guard.h"
#include "list_bench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int documentCount = 50'000;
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
        lines += "{\"product\":{\"_id\":\"p" + std::to_string(sku) + "\",\"sku\":\"SKU-" +
                 std::to_string(sku) + "\",\"name\":\"Product " + std::to_string(sku) +
                 "\",\"isStockManaged\":true,\"isEnabled\":true,\"isVariable\":false," +
                 "\"isPriceFixed\":false},\"quantity\":" + std::to_string(qty) +
                 ",\"unit_price\":" + std::to_string(price) +
                 ",\"unit_price_before_discount\":" + std::to_string(price) +
                 ",\"unitMrp\":" + std::to_string(price) +
                 ",\"line_discount_type\":\"fixed\",\"line_discount_amount\":0" +
                 ",\"unit_price_inc_tax\":" + std::to_string(price) +
                 ",\"unit_price_exc_tax\":" + std::to_string(price) +
                 ",\"item_tax\":0,\"sell_line_note\":\"\"}";
    }
    char date[32];
    const QDate day = QDate(2026, 4, 1).addDays(i / 200);
    std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:00.000Z", day.year(), day.month(),
                  day.day(), 4 + (i % 200) / 20, (i * 7) % 60);
    return "{\"_id\":\"s" + std::to_string(i) + "\",\"invoiceNo\":\"INV-" + std::to_string(i) +
           "\",\"isSaleReturn\":" + (isReturn ? "true" : "false") +
           ",\"status\":\"final\",\"isQuotation\":false,\"paymentStatus\":\"paid\"" +
           ",\"isPaid\":true,\"saleType\":\"" + (isReturn ? "Return" : "Sales") +
           "\",\"roundOffAmount\":0" + ",\"saleDate\":\"" + date + "\",\"customer\":{\"_id\":\"c" +
           std::to_string(i % 300) + "\",\"name\":\"Customer " + std::to_string(i % 300) +
           "\"},\"taxableValue\":" + std::to_string(total * 0.95) +
           ",\"taxValue\":" + std::to_string(total * 0.05) +
           ",\"discount\":0,\"finalTotal\":" + std::to_string(total) +
           ",\"dueAmount\":0,\"itemLines\":[" + lines + "],\"paymentLines\":[{\"to\":{\"_id\":\"a" +
           std::to_string(i % 3) + "\",\"name\":\"Account " + std::to_string(i % 3) +
           "\"},\"amount\":" + std::to_string(total) + "}]}";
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

const std::shared_ptr<const dsr_summaries::Report> &report()
{
    static const auto built =
        std::make_shared<const dsr_summaries::Report>(dsr_summaries::build(readReply()));
    return built;
}

void ReplyRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readReply());
    state.counters["MB"] = double(reply().size()) / 1e6;
}

// Both summaries and the totals, as the worker makes them once the documents are split.
void Summaries(benchmark::State &state)
{
    const dsr_summaries::Report &r = *report();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dsr_summaries::getAccountWiseReports(r.sales));
        benchmark::DoNotOptimize(dsr_summaries::getItemWiseReports(r.sales, r.returns));
        benchmark::DoNotOptimize(dsr_summaries::totals(r.sales, r.returns));
    }
    state.counters["products"] = double(report()->itemWise.items.size());
}

// The grid given the period's sales and its first screenful painted, as the page does once the
// workers hand the report over.
void GridShown(benchmark::State &state)
{
    QWidget window;
    window.resize(1366, 768);
    window.show();
    qint64 rows = 0;
    for (auto _ : state) {
        auto *grid = new RecordGrid<SaleModel>(DsrController::getTableHead(), &window);
        grid->setGeometry(0, 0, 1366, 768);
        grid->setPageSize(0);
        grid->setRecords(report()->sales);
        grid->show();
        // A list this long has its rows made on a worker: the grid is shown once they are in.
        while (grid->state().totalRows() < report()->sales.size())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        grid->repaint();
        rows = grid->state().totalRows();
        delete grid;
    }
    bench_guard::requireRows(state, rows);
}

// The UI thread's own share of the same: handing the sales over, the turn of the event loop in
// which the worker's rows are put in, and the turns after it up to the first screenful painted
// (the paint comes in a turn of its own, as on screen); the wait for the worker in between is
// not counted (the page answers meanwhile). `longest_turn_ms` is the frame the user could see
// stutter; the time is the sum of every turn counted.
void GridShownUiShare(benchmark::State &state)
{
    QWidget window;
    window.resize(1366, 768);
    window.show();
    qint64 rows = 0;
    QElapsedTimer clock;
    qint64 handed = 0;
    qint64 putIn = 0;
    qint64 after = 0;
    qint64 longest = 0;
    // Enough turns for the posted paint and any relayout it brings; later turns are empty.
    constexpr int turnsAfter = 4;
    for (auto _ : state) {
        auto *grid = new RecordGrid<SaleModel>(DsrController::getTableHead(), &window);
        grid->setGeometry(0, 0, 1366, 768);
        grid->setPageSize(0);
        clock.start();
        grid->setRecords(report()->sales);
        grid->show();
        qint64 ui = clock.nsecsElapsed();
        qint64 worst = ui;
        handed += ui;
        while (grid->state().totalRows() < report()->sales.size()) {
            clock.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (grid->state().totalRows() >= report()->sales.size()) {
                const qint64 turn = clock.nsecsElapsed();
                ui += turn;
                putIn += turn;
                worst = std::max(worst, turn);
            }
        }
        for (int k = 0; k < turnsAfter; ++k) {
            clock.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const qint64 turn = clock.nsecsElapsed();
            ui += turn;
            after += turn;
            worst = std::max(worst, turn);
        }
        longest += worst;
        state.SetIterationTime(double(ui) / 1e9);
        rows = grid->state().totalRows();
        delete grid;
    }
    const double n = double(state.iterations()) * 1e6;
    state.counters["handed_ms"] = double(handed) / n;
    state.counters["put_in_ms"] = double(putIn) / n;
    state.counters["painted_ms"] = double(after) / n;
    state.counters["longest_turn_ms"] = double(longest) / n;
    bench_guard::requireRows(state, rows);
}

void A4Print(benchmark::State &state)
{
    auto fiveThousand = std::make_shared<dsr_summaries::Report>(*report());
    fiveThousand->sales = fiveThousand->sales.mid(0, 5000);
    const dsr_print::Content content{{}, u"01-04-2026"_s, u"31-03-2027"_s, fiveThousand};
    const dsr_print::A4Options options{DsrController::saleColumnOptions,
                                       DsrController::tableOptions, 7};
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = dsr_print::a4Pdf(content, options, QDateTime::currentDateTime()).size();
    state.counters["MB"] = double(bytes) / 1e6;
}

} // namespace

BENCHMARK(ReplyRead)->Unit(benchmark::kMillisecond);
BENCHMARK(Summaries)->Unit(benchmark::kMillisecond);
BENCHMARK(GridShown)->Unit(benchmark::kMillisecond);
BENCHMARK(GridShownUiShare)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(A4Print)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return list_bench::runWithWidgets(argc, argv, [] { report(); });
}
