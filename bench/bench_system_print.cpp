// A 20-page A4 report printed on a system printer: a queue of a CUPS scheduler of the bench's
// own (tests/platform/printing/private_cups.h) that writes the job to a file. Each page is drawn
// at 300 dpi and handed to the print system. `SystemPrint20Pages` goes through
// SystemPrinterService, which does that on its worker while the calling thread (the window's)
// runs its events; `SystemPrint20PagesOnCallingThread` calls the printing module on the calling
// thread, as printing did before. Counters: `job_ms`, from the call until the print system took
// the job; `longest_stall_ms`, the longest the calling thread went without handling a 5 ms timer
// meanwhile (what a window would have frozen for).
#include "platform/printing/pdf_print_library.h"
#include "platform/printing/system_printer_service.h"
#include "printing/private_cups.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>

#include <QCoroTask>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<PrivateCups> g_cups;

// Twenty pages of a ruled table of text, as a report prints.
QByteArray reportPdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    painter.setFont(QFont(u"Sans"_s, 8));
    for (int page = 1; page <= 20; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(150, 150), u"All Sales, page %1 of 20"_s.arg(page));
        for (int line = 0; line < 60; ++line) {
            const double y = 250 + line * 50;
            painter.drawLine(QPointF(150, y + 12), QPointF(2330, y + 12));
            painter.drawText(QPointF(150, y),
                             u"INV-%1   01-04-2024   Customer %2   Main Branch   %3.00"_s
                                 .arg(page * 100 + line, 6, 10, QChar(u'0'))
                                 .arg(line * 7)
                                 .arg(1000 + line * 13));
        }
    }
    painter.end();
    return buffer.data();
}

struct Timing
{
    double jobMs = 0;
    double longestStallMs = 0;
};

// Runs `start` and the calling thread's events until `done`, timing both.
template<typename Start, typename Done>
Timing timed(Start start, Done done)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    QEventLoop loop;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    ticker.start();
    start();
    if (!done())
        loop.exec();
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - lastTick);
    return {double(end) / 1e6, double(longest) / 1e6};
}

// The mean job and the longest stall of any iteration.
void report(benchmark::State &state, const Timing &sum)
{
    state.counters["job_ms"] = sum.jobMs / double(state.iterations());
    state.counters["longest_stall_ms"] = sum.longestStallMs;
}

void SystemPrint20Pages(benchmark::State &state)
{
    const QByteArray pdf = reportPdf();
    Timing sum;
    for (auto _ : state) {
        std::optional<PrintResult> result;
        QCoro::Task<> task;
        const Timing one = timed(
            [&] {
                task = [&]() -> QCoro::Task<> {
                    result =
                        co_await SystemPrinterService().printPdf(pdf, u"Reports"_s, u"Report"_s);
                }();
            },
            [&] { return result.has_value(); });
        if (!*result)
            state.SkipWithError(qPrintable(result->error));
        sum.jobMs += one.jobMs;
        sum.longestStallMs = std::max(sum.longestStallMs, one.longestStallMs);
    }
    report(state, sum);
}

void SystemPrint20PagesOnCallingThread(benchmark::State &state)
{
    const QByteArray pdf = reportPdf();
    const pdfprint::Library *library = pdfprint::library();
    Timing sum;
    for (auto _ : state) {
        std::optional<QString> error;
        bool finished = false;
        const Timing one = timed(
            [&] {
                error = library->printPdf(pdf, u"Reports"_s, u"Report"_s, QPageSize(QPageSize::A4));
                finished = true;
            },
            [&] { return finished; });
        if (error)
            state.SkipWithError(qPrintable(*error));
        sum.jobMs += one.jobMs;
        sum.longestStallMs = std::max(sum.longestStallMs, one.longestStallMs);
    }
    report(state, sum);
}

} // namespace

BENCHMARK(SystemPrint20Pages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(SystemPrint20PagesOnCallingThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (const QString missing = PrivateCups::missingTool(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s is not installed\n", qPrintable(missing));
        return 1;
    }
    g_cups = std::make_unique<PrivateCups>();
    if (!g_cups->start() ||
        !g_cups->addFileQueue(u"Reports"_s, g_cups->outputDir() + u"/report.pdf"_s)) {
        std::fprintf(stderr, "no private CUPS: %s\n", qPrintable(g_cups->errorString()));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_cups.reset();
    return 0;
}
