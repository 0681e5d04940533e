// Amount texts for lists and documents, 1,000,000 per iteration:
//   Money           formatting::money ("1,234,567.89")
//   TwoDecimals     formatting::twoDecimals ("1234567.89")
//   PlainNumber     formatting::plainNumber ("1234567.891")
//   QLocaleEnUs     QLocale(en_US).toString(v, 'f', 2), the usual Qt way, for comparison
#include "app/utils/formatting.h"

#include <benchmark/benchmark.h>

#include <QLocale>

#include <random>
#include <vector>

namespace {

constexpr int Count = 1'000'000;

// Amounts as a shop's lists hold them: mostly below a lakh, some large, a few negative, with
// up to three decimals.
const std::vector<double> &amounts()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(20240305);
        std::uniform_int_distribution<int> magnitude(0, 9);
        std::uniform_int_distribution<long long> thousandths(0, 100'000'000);
        std::vector<double> out;
        out.reserve(Count);
        for (int i = 0; i < Count; ++i) {
            const int m = magnitude(random);
            double v = double(thousandths(random)) / 1000.0;
            if (m < 6)
                v /= 100;
            else if (m == 9)
                v *= 1000;
            out.push_back(i % 10 == 0 ? -v : v);
        }
        return out;
    }();
    return values;
}

template<typename F>
void run(benchmark::State &state, F format)
{
    const std::vector<double> &values = amounts();
    for (auto _ : state) {
        qsizetype length = 0;
        for (double v : values)
            length += format(v).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void Money(benchmark::State &state)
{
    run(state, [](double v) { return formatting::money(v); });
}

void TwoDecimals(benchmark::State &state)
{
    run(state, [](double v) { return formatting::twoDecimals(v); });
}

void PlainNumber(benchmark::State &state)
{
    run(state, [](double v) { return formatting::plainNumber(v); });
}

void QLocaleEnUs(benchmark::State &state)
{
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    run(state, [&locale](double v) { return locale.toString(v, 'f', 2); });
}

} // namespace

BENCHMARK(Money)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(TwoDecimals)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(PlainNumber)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(QLocaleEnUs)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
