// Grid exports: a 100,000-row, 10-column sales table (texts, dates, amounts, some absent cells,
// a totals line) written as xlsx bytes and as a paged PDF report on a worker thread.
#include "app/utils/export/csv_export.h"
#include "app/utils/export/pdf_export.h"
#include "app/utils/export/xlsx_export.h"
#include "app/utils/pdf/pdf_text.h"

#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace grid_export;

namespace {

QString g_family;

// User and system time of the whole process: the PDF is written on a worker thread while the
// calling thread waits, so the calling thread's own CPU time says nothing of it.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

const ExportTable &bigTable()
{
    static const ExportTable table = [] {
        ExportTable t;
        t.columns = {{u"Invoice No"_s, ColumnKind::text, {}},
                     {u"Date"_s, ColumnKind::date, u"dd-MM-yyyy"_s},
                     {u"Customer"_s, ColumnKind::text, {}},
                     {u"Phone"_s, ColumnKind::text, {}},
                     {u"Location"_s, ColumnKind::text, {}},
                     {u"Qty"_s, ColumnKind::number, {}},
                     {u"Taxable"_s, ColumnKind::number, u"#,##0.00"_s},
                     {u"Tax"_s, ColumnKind::number, u"#,##0.00"_s},
                     {u"Amount"_s, ColumnKind::number, u"#,##0.00"_s},
                     {u"Status"_s, ColumnKind::text, {}}};
        double total = 0;
        t.rows.reserve(100'000);
        for (int i = 0; i < 100'000; ++i) {
            const double taxable = 100 + (i % 997) * 12.75;
            total += taxable * 1.18;
            ExportRow row;
            row.cells = {u"INV-%1"_s.arg(i + 1, 6, 10, QChar(u'0')),
                         QDateTime(QDate(2024, 4, 1).addDays(i % 365), QTime(0, 0)),
                         u"Customer %1"_s.arg(i % 4999),
                         i % 7 == 0 ? ExportCell()
                                    : ExportCell(u"98765%1"_s.arg(i % 100000, 5, 10, QChar(u'0'))),
                         u"Main Branch"_s,
                         double(i % 9 + 1),
                         taxable,
                         taxable * 0.18,
                         taxable * 1.18,
                         i % 5 == 0 ? u"Pending"_s : u"Paid"_s};
            t.rows.push_back(std::move(row));
        }
        t.footerRows.push_back({{u"Total:"_s, {}, {}, {}, {}, {}, {}, {}, total, {}}});
        return t;
    }();
    return table;
}

void Xlsx100kBy10(benchmark::State &state)
{
    const ExportTable &table = bigTable();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = size_t(writeXlsx(table).size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

void Csv100kBy10(benchmark::State &state)
{
    const ExportTable &table = bigTable();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = size_t(writeCsvUtf8(table).size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

void PdfOnWorker100kBy10(benchmark::State &state)
{
    GridPdfOptions options;
    options.title = u"All Sales"_s;
    options.fontFamily = g_family;
    // A fixed time in the footer: two builds' reports then compare word for word.
    options.printedAt = QDateTime(QDate(2024, 4, 1), QTime(9, 30));
    size_t bytes = 0;
    QByteArray last;
    double cpuMs = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuMs();
        // The copy is what a caller hands the worker; it is part of the cost.
        QFuture<QByteArray> written = writeGridPdfInBackground(bigTable(), options);
        written.waitForFinished();
        last = written.result();
        cpuMs += processCpuMs() - cpuBefore;
        bytes = size_t(last.size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
    // Kept for comparing the text of two builds' reports (pdftotext) when asked for.
    if (const QString keep = qEnvironmentVariable("ORVANE_BENCH_PDF"); !keep.isEmpty()) {
        QFile out(keep);
        if (out.open(QIODevice::WriteOnly))
            out.write(last);
    }
    const double pages = double(last.count("/Type /Page") - last.count("/Type /Pages"));
    state.counters["pages"] = pages;
    state.counters["process_cpu_ms"] = cpuMs / double(state.iterations());
    state.counters["cpu_ms_a_page"] = pages > 0 ? cpuMs / double(state.iterations()) / pages : 0;
}

} // namespace

BENCHMARK(Xlsx100kBy10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Csv100kBy10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PdfOnWorker100kBy10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile font(QStringLiteral(ORVANE_SOURCE_DIR "/assets/fonts/Rubik-Regular.ttf"));
    QFile boldFont(QStringLiteral(ORVANE_SOURCE_DIR "/assets/fonts/Rubik-Bold.ttf"));
    if (!font.open(QIODevice::ReadOnly) || !boldFont.open(QIODevice::ReadOnly))
        return 1;
    g_family = pdf::Fonts::add(font.readAll());
    pdf::Fonts::add(boldFont.readAll());
    bigTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
