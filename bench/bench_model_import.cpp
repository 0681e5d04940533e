// The device models' "Import" of a workbook of 10,000 rows (name, brand, description), as the
// save does it: the file read on a pool thread, then the rows checked, made models and the
// request body written on a pool thread too, each awaited. "UI thread ms" is the CPU time of the
// awaiting thread, which must stay near nothing. The row walk and the body are also measured on
// their own, for what they would cost the UI thread if they ran there.
#include "app/helpers/import_excel/sheet_reading.h"
#include "app/modules/repair_device_models/controllers/model_import.h"
#include "app/utils/export/xlsx_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QFuture>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroTask>
#include <qcorofuture.h>

#include <benchmark/benchmark.h>

#include <time.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int modelRows = 10'000;

QString writeModelWorkbook(const QTemporaryDir &folder)
{
    using grid_export::ColumnKind;
    grid_export::ExportTable table;
    table.columns = {{u"Name"_s, ColumnKind::text, {}},
                     {u"Brand"_s, ColumnKind::text, {}},
                     {u"Description"_s, ColumnKind::text, {}}};
    static const QStringList makers{u"Samsung"_s, u"Apple"_s, u"Lenovo"_s, u"HP"_s, u"Epson"_s};
    for (int i = 0; i < modelRows; ++i) {
        table.rows.push_back({{QString(u"Model %1"_s.arg(i)), makers.at(i % makers.size()),
                               i % 3 == 0 ? QString() : QString(u"Series %1"_s.arg(i % 40))}});
    }
    const QString path = folder.filePath(u"models.xlsx"_s);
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

template<typename T>
QCoro::Task<T> awaited(QFuture<T> future)
{
    co_return co_await future;
}

const model_import::Columns columns{.name = u"A"_s, .brand = u"B"_s, .description = u"C"_s};

// The whole import of the file up to the body sent.
void ImportOf10000Models(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = writeModelWorkbook(folder);
    qsizetype models = 0;
    double uiMs = 0;
    double readUiMs = 0;
    for (auto _ : state) {
        const double before = threadCpuMs();
        spreadsheet::ReadResult read = QCoro::waitFor(sheet_reading::readFile(path));
        readUiMs += threadCpuMs() - before;
        if (!read.ok()) {
            state.SkipWithError(qPrintable(read.error));
            return;
        }
        QFuture<std::pair<qsizetype, QByteArray>> making =
            QtConcurrent::run([book = std::move(read.workbook)] {
                const auto made = model_import::readModels(book, columns);
                const auto *list = std::get_if<QList<RepairDeviceModelModel>>(&made);
                if (!list)
                    return std::pair<qsizetype, QByteArray>{0, {}};
                return std::pair{list->size(), model_import::body(*list, u"d1"_s, QString())};
            });
        // Awaited, as the save awaits it (waitForFinished would run a task not yet started on
        // this thread).
        const auto [made, body] = QCoro::waitFor(awaited(std::move(making)));
        if (made == 0) {
            state.SkipWithError("the rows were refused");
            return;
        }
        benchmark::DoNotOptimize(body.size());
        models = made;
        uiMs += threadCpuMs() - before;
    }
    state.counters["models"] = double(models);
    const double runs = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["UI thread ms"] = uiMs / runs;
    state.counters["of it awaiting the read"] = readUiMs / runs;
}

// What the UI thread does after the read: the rows checked and made models, and the body.
void RowWalkAndBodyOf10000(benchmark::State &state)
{
    QTemporaryDir folder;
    spreadsheet::ReadResult read = sheet_reading::readFileNow(writeModelWorkbook(folder));
    if (!read.ok()) {
        state.SkipWithError(qPrintable(read.error));
        return;
    }
    for (auto _ : state) {
        const auto made = model_import::readModels(read.workbook, columns);
        const auto &list = std::get<QList<RepairDeviceModelModel>>(made);
        benchmark::DoNotOptimize(model_import::body(list, u"d1"_s, QString()).size());
    }
}

} // namespace

BENCHMARK(ImportOf10000Models)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RowWalkAndBodyOf10000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
