// The purchase entry's "Import": a workbook of 5,000 lines in the import's columns read into row
// records through the reader the program uses, awaited as the import awaits it. The wall time is
// the whole read; "UI thread ms" is the CPU time of the thread that awaits it, which must stay
// near nothing, since the read and the records are made on a pool thread.
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/utils/export/xlsx_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <QCoroTask>

#include <benchmark/benchmark.h>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int importRows = 5'000;

// A row per product code, every figure filled in.
QString writeImportWorkbook(const QTemporaryDir &folder)
{
    using grid_export::ColumnKind;
    grid_export::ExportTable table;
    table.columns = {{u"SKU"_s, ColumnKind::text, {}},
                     {u"Qty"_s, ColumnKind::number, {}},
                     {u"MRP"_s, ColumnKind::number, {}},
                     {u"Sale Price Inc"_s, ColumnKind::number, {}},
                     {u"Unit Cost Exc"_s, ColumnKind::number, {}},
                     {u"Unit Cost Inc"_s, ColumnKind::number, {}},
                     {u"P1"_s, ColumnKind::number, {}},
                     {u"P2"_s, ColumnKind::number, {}},
                     {u"P3"_s, ColumnKind::number, {}}};
    for (int i = 0; i < importRows; ++i) {
        const double cost = 50 + i % 400;
        table.rows.push_back(
            {{QString(u"SKU-%1"_s.arg(i)), double(1 + i % 12), cost * 1.5, cost * 1.3, cost,
              cost * 1.18, cost * 1.2, cost * 1.25, cost * 1.28}});
    }
    const QString path = folder.filePath(u"purchase-lines.xlsx"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(grid_export::writeXlsx(table));
    return path;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void ReadImportOf5000(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = writeImportWorkbook(folder);
    ExcelToJson reader;
    reader.pick = [path]() -> QCoro::Task<std::optional<QString>> { co_return path; };
    qsizetype rows = 0;
    double uiMs = 0;
    for (auto _ : state) {
        const double before = threadCpuMs();
        try {
            const auto sheets = QCoro::waitFor(reader.convert());
            rows = sheets && !sheets->isEmpty() ? sheets->first().rows.size() : 0;
        } catch (const ImportError &error) {
            state.SkipWithError(error.what());
            return;
        }
        uiMs += threadCpuMs() - before;
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.counters["UI thread ms"] =
        uiMs / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

} // namespace

BENCHMARK(ReadImportOf5000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
