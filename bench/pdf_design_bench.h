#pragma once

// What the document benches share: timing one snapshot written to PDF bytes on a worker, as
// printing does, and a main that refuses to time a document of the wrong length.

#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>

namespace pdf_design_bench {

// `write` starts one write on a worker and gives its future; the bytes of the last one are kept
// as a counter, so a document that silently shrinks shows.
template<typename Write>
void timeWrites(benchmark::State &state, Write write)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto written = write();
        written.waitForFinished();
        bytes = std::size_t(written.result().bytes.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

// Runs the registered benchmarks once `build` (called with the application up) makes a document
// of exactly `pages` pages: any other length and the figure means nothing.
template<typename Build>
int runChecked(int argc, char **argv, qsizetype pages, Build build)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto check = build();
    const qsizetype made = QString::fromLatin1(check.bytes)
                               .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    if (!check.ok() || made != pages) {
        fprintf(stderr, "expected %lld pages, got %lld: %s\n", qlonglong(pages), qlonglong(made),
                qPrintable(check.error));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace pdf_design_bench
