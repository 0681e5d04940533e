// The year's sales reply (bench/year_books: 50,000 sales and returns, 200,000 item lines) and
// December's read into records on a worker, as a report screen reads them, against a plain
// Boost.JSON parse of the same bytes on a worker (the floor) and, with --peers, Python's
// json.loads of the year's bytes (bench/peers/json_loads.py) in the same run. Goals: the year
// at most 0.5x the raw parse and at most 0.25x json.loads.
//
// Only the two replies are kept once they are written: the generator's books are let go before
// the first bench, so the program holds the bytes, one parse or decode at a time, and no more.
#include "year_books/year_books.h"

#include "app/utils/background_process_handler.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <QCoroTask>

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// December: the busiest month.
constexpr int kMonth = 8;

std::string g_year;
std::string g_month;

const std::string &reply(bool wholeYear)
{
    return wholeYear ? g_year : g_month;
}

void RawParse(benchmark::State &state)
{
    const std::string &text = reply(state.range(0));
    for (auto _ : state) {
        const auto parse = [](const std::string *t) { return boost::json::parse(*t).is_array(); };
        benchmark::DoNotOptimize(QCoro::waitFor(BackgroundProcessHandler::run(parse, &text)));
    }
    state.counters["MB"] = double(text.size()) / 1e6;
}

void Decode(benchmark::State &state)
{
    const std::string &text = reply(state.range(0));
    qsizetype sales = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        const auto decode = [](const std::string *t) {
            const QList<SaleModel> read = saleModelsFromJson(*t);
            qsizetype n = 0;
            for (const SaleModel &s : read)
                n += s.itemLines ? s.itemLines->size() : 0;
            return std::pair{read.size(), n};
        };
        std::tie(sales, lines) = QCoro::waitFor(BackgroundProcessHandler::run(decode, &text));
    }
    if (sales == 0)
        state.SkipWithError("the reply decoded to no sales");
    state.counters["sales"] = double(sales);
    state.counters["lines"] = double(lines);
    state.counters["MB"] = double(text.size()) / 1e6;
}

// The median time of each bench (or its only run), by name.
class Keeping : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration ? !times.contains(run.run_name.str())
                                                  : run.aggregate_name == "median")
                times[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// Three runs of the peer (each the median of five loads); the median of the three.
double jsonLoadsMs()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"year.json"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(g_year.data(), qint64(g_year.size())) != qint64(g_year.size()))
        return 0;
    file.close();
    QList<double> runs;
    for (int round = 0; round < 3; ++round) {
        QProcess python;
        python.start(u"/usr/bin/python3"_s,
                     {QStringLiteral(ORVANE_SOURCE_DIR) + u"/bench/peers/json_loads.py"_s, path});
        if (!python.waitForFinished(600'000) || python.exitCode() != 0) {
            std::fprintf(stderr, "peer: %s\n", python.readAllStandardError().constData());
            return 0;
        }
        runs.append(
            QJsonDocument::fromJson(python.readAllStandardOutput()).object()[u"ms"_s].toDouble());
    }
    std::sort(runs.begin(), runs.end());
    std::printf("json.loads runs: %.0f, %.0f, %.0f ms\n", runs[0], runs[1], runs[2]);
    return runs.at(1);
}

void summary(const Keeping &kept, bool peers)
{
    const auto time = [&](const std::string &name) {
        const auto found = kept.times.find(name);
        return found == kept.times.end() ? 0.0 : found->second;
    };
    std::printf("\nAgainst the goals:\n");
    for (const bool year : {false, true}) {
        const std::string tail = year ? "/1" : "/0";
        const double raw = time("RawParse" + tail + "/real_time");
        const double decode = time("Decode" + tail + "/real_time");
        if (raw > 0 && decode > 0)
            std::printf("%-40s %7.0f ms against %7.0f ms: %.2fx (goal at most 0.5x%s)\n",
                        year ? "decode the year, x the raw parse"
                             : "decode December, x the raw parse",
                        decode, raw, decode / raw, year ? "" : ", set for the year");
    }
    if (!peers)
        return;
    if (const double loads = jsonLoadsMs(); loads > 0)
        std::printf("%-40s %7.0f ms against %7.0f ms: %.2fx (goal at most 0.25x)\n",
                    "decode the year, x Python's json.loads", time("Decode/1/real_time"), loads,
                    time("Decode/1/real_time") / loads);
}

} // namespace

BENCHMARK(RawParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Decode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    bool peers = false;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--peers") == 0)
            peers = true;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QCoreApplication app(count, args.data());
    {
        const year_books::Books books = year_books::make();
        g_year = year_books::salesJson(books.sales);
        g_month = year_books::salesJson(year_books::month(books.sales, kMonth));
    }
    std::printf("the year's reply %.1f MB, December's %.1f MB\n", double(g_year.size()) / 1e6,
                double(g_month.size()) / 1e6);
    benchmark::Initialize(&count, args.data());
    Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, peers);
    benchmark::Shutdown();
    return 0;
}
