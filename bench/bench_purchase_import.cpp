// The purchase entry's "Import": a workbook of 5,000 lines in the import's columns read into row
// records through the reader the program uses, awaited as the import awaits it. The wall time is
// the whole read; "UI thread ms" is the CPU time of the thread that awaits it, which must stay
// near nothing, since the read and the records are made on a pool thread. Then both imports of a
// file at the reader's cell cap, for their peak memory.
#include "app/helpers/import_excel/import_excel_helper.h"
#include "app/modules/import_sales_from_excel/controllers/sale_rows.h"
#include "app/utils/export/xlsx_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <QCoroTask>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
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

// A file at the reader's cap of 4,000,000 cells, of 8.4 MB: its header and 399,999 rows of the
// purchase import's nine columns and a name, mostly one-digit figures. Written a row at a time, so
// the file costs the process nothing before it is read.
QString writeCellCapCsv(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(u"lines.csv"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("SKU,Qty,MRP,Sale Price Inc,Unit Cost Exc,Unit Cost Inc,P1,P2,P3,Name\n");
    for (int row = 0; row < 399'999; ++row)
        file.write(row % 5 == 0 ? "1,2,3,4,5,6,7,8,9,10\n" : "1,2,3,4,5,6,7,8,9,0\n");
    return path;
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The purchase's "Import" of that file. Run alone (--benchmark_filter), under /usr/bin/time -v,
// for the peak resident size of this path; "peak MiB" is the same figure as the process saw it.
void PurchaseImportAtTheCellCap(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = writeCellCapCsv(folder);
    ExcelToJson reader;
    reader.pick = [path]() -> QCoro::Task<std::optional<QString>> { co_return path; };
    qsizetype rows = 0;
    for (auto _ : state) {
        try {
            const auto sheets = QCoro::waitFor(reader.convert());
            rows = sheets && !sheets->isEmpty() ? sheets->first().rows.size() : 0;
        } catch (const ImportError &error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.counters["rows"] = double(rows);
    state.counters["peak MiB"] = peakResidentMiB();
}

// The sales import's read of that file, as its screen reads it: the sheets kept for the columns
// the user picks, their header letters, then the rows of the two picked columns.
void SalesImportAtTheCellCap(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = writeCellCapCsv(folder);
    qsizetype rows = 0;
    for (auto _ : state) {
        try {
            const QList<ImportedSheet> sheets = readRecords(path);
            benchmark::DoNotOptimize(sale_rows::headerLetters(sheets));
            rows = sale_rows::readRows(sheets, 0, 1, true).size();
        } catch (const ImportError &error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.counters["rows"] = double(rows);
    state.counters["peak MiB"] = peakResidentMiB();
}

} // namespace

BENCHMARK(ReadImportOf5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PurchaseImportAtTheCellCap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(SalesImportAtTheCellCap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
