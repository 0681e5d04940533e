// Decoding a ~25 MB page of sales against a plain Boost.JSON parse of the same text, for two
// pages (the benchmark's argument):
//   0  a list page: each sale with its customer, item lines holding whole products and
//      variations, payment lines with their accounts, and the tax block
//   1  every nested record filled: also the order, the project, the day register and the staff
//   2  the list page with the local (zone-less) date texts of each sale moved to a time of day
//      of its own, so that no two sales share one (the reader remembers recent local
//      conversions, and pages 0 and 1 repeat the same texts)
//   RawParse            boost::json::parse of the text (the floor)
//   SaleModelsFromJson  saleModelsFromJson: parse and read every sale through its field tables
#include "app/data/models/sale_model.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

// "YYYY-MM-DDTHH:MM:SS.mmm" without a zone: the time of day becomes minute `n` of the day.
void moveLocalTimes(boost::json::value &v, int n)
{
    if (v.is_object()) {
        for (auto &entry : v.get_object())
            moveLocalTimes(entry.value(), n);
    } else if (v.is_array()) {
        for (auto &item : v.get_array())
            moveLocalTimes(item, n);
    } else if (v.is_string()) {
        std::string text(v.get_string());
        if (text.size() == 23 && text[4] == '-' && text[10] == 'T' && text[19] == '.') {
            const std::string hhmm = std::to_string(100 + n / 60 % 24).substr(1) + ':' +
                                     std::to_string(100 + n % 60).substr(1);
            text.replace(11, 5, hhmm);
            v = text;
        }
    }
}

// The recorded sale fixture, repeated with distinct ids until the page holds about 25 MB.
std::string makePage(bool everyRecord, bool ownLocalTimes = false)
{
    {
        QFile file(QStringLiteral(ORVANE_SOURCE_DIR "/tests/data/records/sale.json"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("missing sale fixture");
        boost::json::object sale = codec::parseObject(file.readAll().toStdString());
        if (!everyRecord) {
            for (const char *key :
                 {"order", "ogSaleId", "dayRegister", "staff", "projectId", "jobSheetData"})
                sale[key] = nullptr;
        }
        boost::json::array sales;
        std::size_t size = 0;
        for (int i = 0; size < 25'000'000; ++i) {
            sale["_id"] = "6650a10000000000" + std::to_string(10'000'000 + i);
            sales.push_back(sale);
            if (ownLocalTimes)
                moveLocalTimes(sales.back(), i);
            size += codec::encode(sales.back()).size() + 1;
        }
        return codec::encode(sales);
    }
}

const std::string &page(std::int64_t which)
{
    static const std::string pages[] = {makePage(false), makePage(true), makePage(false, true)};
    return pages[which];
}

void RawParse(benchmark::State &state)
{
    const std::string &text = page(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::json::parse(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void SaleModelsFromJson(benchmark::State &state)
{
    const std::string &text = page(state.range(0));
    std::size_t count = 0;
    for (auto _ : state) {
        const QList<SaleModel> sales = saleModelsFromJson(text);
        count = std::size_t(sales.size());
        benchmark::DoNotOptimize(sales.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["sales"] = double(count);
}

} // namespace

BENCHMARK(RawParse)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(SaleModelsFromJson)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_MAIN();
