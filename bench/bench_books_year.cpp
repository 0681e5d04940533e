// The year's books (bench/year_books) as the ledgers, day book, statements and GST reports will
// meet them, each figure printed against its goal and, where one exists, against its peer:
//
//   Decode/{month,year}       the sales reply of December and of the whole year (200,000 item
//                             lines) read into records on a worker; RawParse/... is a plain
//                             Boost.JSON parse of the same bytes on a worker, the floor.
//                             Goals: the year at most 0.5x the raw parse and 0.25x Python's
//                             json.loads (bench/peers/json_loads.py)
//   Gstr1/..., TrialBalance/...  from decoded records: the year within 200 ms, a month 20 ms
//   DayBook/year, Ledger/year the year's day book; the ledger of its busiest account
//   GridFirstPage             the year's HSN-wise rows (one a line) handed to a record grid and
//                             its first page painted: the UI thread's share within a frame
//   GridSort, GridFilter      a sort (/0 of the column sorted before, the other way; /1 of
//                             another column) and a filter keystroke over those rows, within a
//                             frame
//   DayBookXlsx               the year's day book as xlsx: at most 0.1x openpyxl's write-only
//                             mode (bench/peers/openpyxl_table.py)
//   LedgerPdf                 1,000 A4 pages of the ledger: at most 0.25x reportlab's platypus
//                             for the same table (bench/peers/reportlab_table.py)
//   HeldForTheGrid            the heap the year's report takes while a grid holds it: at most
//                             3x the reply's bytes
//
// With --peers the peers run after the benches (the figures then sit side by side). The books are
// made and decoded once, before the first bench.
#include "year_books/reports.h"
#include "year_books/year_books.h"

#include "app/data/models/sale_model.h"
#include "app/utils/background_process_handler.h"
#include "app/utils/export/pdf_export.h"
#include "app/utils/export/xlsx_export.h"
#include "app/utils/pdf/pdf_text.h"
#include "app/widgets/grid/record_grid.h"
#include "list_bench.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <QCoroTask>

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// The year is made once and its sales written as the two replies; the generator's sales are then
// let go, and the reports read what the year's reply decodes to, decoded when a report first
// asks. So the decode benches (and the heap held for the grid) run with only the replies' bytes
// held, and no more than one copy of the year's 50,000 sales is ever held: a sale record is
// about 7.6 KB before its texts, and the generator's, a decoded copy, the replies and a raw
// parse's tree together passed 4 GiB.
// December: the busiest month.
constexpr int kMonth = 8;

struct Made
{
    year_books::Books books;
    std::string year;
    std::string month;
};

Made &made()
{
    static Made m = [] {
        Made out;
        out.books = year_books::make();
        out.year = year_books::salesJson(out.books.sales);
        out.month = year_books::salesJson(year_books::month(out.books.sales, kMonth));
        out.books.sales = {};
        return out;
    }();
    return m;
}

const std::string &reply(bool wholeYear)
{
    return wholeYear ? made().year : made().month;
}

const year_books::Books &books()
{
    static const bool decoded = [] {
        made().books.sales = saleModelsFromJson(made().year);
        return true;
    }();
    Q_UNUSED(decoded);
    return made().books;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 where the system has none.
qint64 statusBytes(const QByteArray &key)
{
    QFile file(u"/proc/self/status"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(QByteArray(key + ':')))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// The resident high-water mark set back to what is resident now, so that the next reading of
// it is the worst a step held, its transients included (the heap's count after the step does not
// see those). False where the system cannot.
bool resetResidentPeak()
{
    QFile file(u"/proc/self/clear_refs"_s);
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

// A year's tree or records freed on a worker stay resident in that thread's heap until given
// back: given back once a bench is done, so that its leftovers do not count against the next
// one's memory (not between iterations, where every round would then pay fresh pages).
void releaseFreed()
{
    malloc_trim(0);
}

void RawParse(benchmark::State &state)
{
    const std::string &text = reply(state.range(0));
    for (auto _ : state) {
        const auto parse = [](const std::string *t) { return boost::json::parse(*t).is_array(); };
        benchmark::DoNotOptimize(QCoro::waitFor(BackgroundProcessHandler::run(parse, &text)));
    }
    releaseFreed();
    state.counters["MB"] = double(text.size()) / 1e6;
}

void Decode(benchmark::State &state)
{
    const std::string &text = reply(state.range(0));
    qsizetype sales = 0;
    for (auto _ : state) {
        const auto decode = [](const std::string *t) { return saleModelsFromJson(*t); };
        sales = QCoro::waitFor(BackgroundProcessHandler::run(decode, &text)).size();
    }
    releaseFreed();
    state.counters["sales"] = double(sales);
    state.counters["MB"] = double(text.size()) / 1e6;
}

year_reports::Period period(bool wholeYear)
{
    return wholeYear ? year_reports::year() : year_reports::month(kMonth);
}

void Gstr1(benchmark::State &state)
{
    books(); // decoded before the timed loop
    qsizetype rows = 0;
    for (auto _ : state) {
        const year_reports::Gstr1 g = year_reports::gstr1(books().sales, period(state.range(0)));
        rows = g.b2b.size() + g.b2cl.size() + g.b2cs.size() + g.creditNotes.size() + g.hsn.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

void TrialBalance(benchmark::State &state)
{
    books(); // decoded before the timed loop
    qsizetype groups = 0;
    for (auto _ : state)
        groups = year_reports::trialBalance(books(), period(state.range(0))).size();
    state.counters["groups"] = double(groups);
}

void DayBook(benchmark::State &state)
{
    books(); // decoded before the timed loop
    qsizetype rows = 0;
    for (auto _ : state)
        rows = year_reports::dayBook(books(), year_reports::year()).size();
    state.counters["rows"] = double(rows);
}

void Ledger(benchmark::State &state)
{
    books(); // decoded before the timed loop
    qsizetype rows = 0;
    for (auto _ : state)
        rows =
            year_reports::ledger(books(), year_books::busyAccount(), year_reports::year()).size();
    state.counters["rows"] = double(rows);
}

grid::RecordColumns<HsnSummaryModel> hsnColumns()
{
    using namespace grid::look;
    using H = HsnSummaryModel;
    grid::RecordColumns<H> c;
    c.add(
        u"Date"_s, u"date"_s, 9, [](const H &h) { return h.date.value_or(DateTimeValue()); }, date);
    c.add(u"Invoice No"_s, u"voucherNo"_s, 12, [](const H &h) { return h.voucherNo; });
    c.add(u"Party"_s, u"partyName"_s, 14, [](const H &h) { return h.partyName; });
    c.add(u"GSTIN"_s, u"partyGstin"_s, 12, [](const H &h) { return h.partyGstin; });
    c.add(u"HSN/SAC"_s, &H::hsn, 7);
    c.add(u"Qty"_s, &H::totalQuantity, 6, right);
    c.add(u"Taxable"_s, &H::totalTaxableAmount, 9, money | right | total);
    c.add(u"Rate"_s, &H::taxRate, 5, right);
    c.add(u"CGST"_s, &H::totalCGST, 8, money | right | total);
    c.add(u"SGST"_s, &H::totalSGST, 8, money | right | total);
    c.add(
        u"IGST"_s, u"totalIGST"_s, 8, [](const H &h) { return h.totalIGST; },
        money | right | total);
    c.add(u"Amount"_s, &H::finalAmount, 9, money | right | total);
    return c;
}

const QList<HsnSummaryModel> &hsnRows()
{
    static const QList<HsnSummaryModel> rows = hsn_summary::hsnWiseRows(books().sales);
    return rows;
}

struct GridWindow
{
    QWidget window;
    RecordGrid<HsnSummaryModel> *grid = new RecordGrid<HsnSummaryModel>(hsnColumns(), &window);

    GridWindow()
    {
        window.resize(1366, 768);
        grid->setGeometry(0, 0, 1366, 768);
        window.show();
        QCoreApplication::processEvents();
    }
    // The rows handed over and made (on a worker), and the first page painted; false when no
    // row came.
    bool show(const QList<HsnSummaryModel> &rows)
    {
        grid->setRecords(rows);
        QDeadlineTimer deadline(60'000);
        while (grid->model()->rowCount() == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        grid->view()->viewport()->repaint();
        return grid->model()->rowCount() > 0;
    }
    // Shown, and every row made: the first page is shown before the rest of the rows are made
    // behind it, and a sort or filter asked meanwhile would wait for them and time that too.
    bool showAll(const QList<HsnSummaryModel> &rows)
    {
        if (!show(rows))
            return false;
        QDeadlineTimer deadline(120'000);
        while (grid->state().heldRows().size() < rows.size() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        return grid->state().heldRows().size() == rows.size();
    }
};

void GridFirstPage(benchmark::State &state)
{
    hsnRows(); // made (and the year decoded) before the timed loop
    GridWindow w;
    double uiMs = 0;
    for (auto _ : state) {
        const double before = threadCpuMs();
        if (!w.show(hsnRows())) {
            state.SkipWithError("the grid shows no rows");
            return;
        }
        uiMs += threadCpuMs() - before;
        state.PauseTiming();
        w.grid->setRecords({});
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(hsnRows().size());
    state.counters["UI thread ms"] = uiMs / double(state.iterations());
}

// /0: the same column each time, ascending and descending in turn (its title clicked again);
// /1: another column each time (the taxable value and the amount in turn), whose keys are read
// from the rows again.
void GridSort(benchmark::State &state)
{
    GridWindow w;
    if (!w.showAll(hsnRows())) {
        state.SkipWithError("the grid shows no rows");
        return;
    }
    const bool otherColumn = state.range(0) != 0;
    bool descending = false;
    bool amount = false;
    for (auto _ : state) {
        descending = !descending;
        amount = otherColumn && !amount;
        if (!list_bench::askedAndShown(state, w.grid, [&] {
                w.grid->setSort(grid::GridSort{amount ? u"finalAmount"_s : u"totalTaxableAmount"_s,
                                               descending ? grid::SortOrder::descending
                                                          : grid::SortOrder::ascending});
            }))
            break;
        w.grid->view()->viewport()->repaint();
    }
    state.counters["rows"] = double(w.grid->state().totalRows());
}

void GridFilter(benchmark::State &state)
{
    GridWindow w;
    if (!w.showAll(hsnRows())) {
        state.SkipWithError("the grid shows no rows");
        return;
    }
    const QString typed = u"Customer 01"_s;
    int length = 0;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        if (!list_bench::askedAndShown(state, w.grid, [&] {
                w.grid->setFilterRows({{u"partyName"_s, u"Contains"_s, typed.left(length)}});
            }))
            break;
        w.grid->view()->viewport()->repaint();
        kept = w.grid->state().totalRows();
    }
    state.counters["kept"] = double(kept);
}

const grid_export::ExportTable &dayBookTable()
{
    static const grid_export::ExportTable t =
        year_reports::table(year_reports::dayBook(books(), year_reports::year()), false);
    return t;
}

void DayBookXlsx(benchmark::State &state)
{
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = grid_export::writeXlsx(dayBookTable()).size();
    state.counters["rows"] = double(dayBookTable().rows.size());
    state.counters["MB"] = double(bytes) / 1e6;
}

QString g_family;

// The busy account's ledger, its rows repeated until the report fills 1,000 A4 pages.
const grid_export::ExportTable &ledgerTable()
{
    static const grid_export::ExportTable t = [] {
        grid_export::ExportTable one = year_reports::table(
            year_reports::ledger(books(), year_books::busyAccount(), year_reports::year()), true);
        grid_export::ExportTable out = one;
        out.rows.clear();
        // 49 rows a page at 8 points on A4 portrait with the writer's margins.
        const std::size_t wanted = 49'000;
        while (out.rows.size() < wanted)
            out.rows.push_back(one.rows.at(out.rows.size() % one.rows.size()));
        return out;
    }();
    return t;
}

grid_export::GridPdfOptions ledgerOptions()
{
    grid_export::GridPdfOptions options;
    options.title = u"Ledger: Cash - Kozhikode Main"_s;
    options.fontFamily = g_family;
    options.printedAt = QDateTime(QDate(2027, 4, 1), QTime(9, 30));
    return options;
}

void LedgerPdf(benchmark::State &state)
{
    QByteArray last;
    for (auto _ : state) {
        QFuture<QByteArray> written =
            grid_export::writeGridPdfInBackground(ledgerTable(), ledgerOptions());
        written.waitForFinished();
        last = written.result();
    }
    state.counters["pages"] = double(last.count("/Type /Page") - last.count("/Type /Pages"));
    state.counters["MB"] = double(last.size()) / 1e6;
}

// The heap taken, from the reply's bytes to the grid holding the year's report, its peak and
// what stays: the reply decoded, its HSN-wise rows made, the grid's rows made from them, the
// decoded sales dropped.
void HeldForTheGrid(benchmark::State &state)
{
    const std::string &text = reply(true);
    qint64 peak = 0;
    qint64 kept = 0;
    qint64 residentPeak = -1;
    for (auto _ : state) {
        GridWindow w;
        malloc_trim(0);
        const qint64 start = heapInUse();
        const bool residentKept = resetResidentPeak();
        const qint64 residentStart = statusBytes("VmRSS");
        QList<HsnSummaryModel> rows;
        {
            const QList<SaleModel> sales = saleModelsFromJson(text);
            peak = heapInUse() - start;
            rows = hsn_summary::hsnWiseRows(sales);
            peak = std::max(peak, heapInUse() - start);
        }
        if (!w.show(rows)) {
            state.SkipWithError("the grid shows no rows");
            return;
        }
        rows.clear();
        kept = heapInUse() - start;
        peak = std::max(peak, kept);
        if (residentKept)
            residentPeak = statusBytes("VmHWM") - residentStart;
    }
    state.counters["reply MB"] = double(text.size()) / 1e6;
    state.counters["peak x reply"] = double(peak) / double(text.size());
    state.counters["held x reply"] = double(kept) / double(text.size());
    if (residentPeak >= 0)
        state.counters["resident peak x reply"] = double(residentPeak) / double(text.size());
}

// "Decode/1/real_time" and "DayBookXlsx/iterations:3/real_time" as "Decode/1", "DayBookXlsx".
std::string plainName(const std::string &name)
{
    std::string out;
    std::size_t from = 0;
    while (from <= name.size()) {
        const std::size_t to = std::min(name.find('/', from), name.size());
        const std::string part = name.substr(from, to - from);
        if (part != "real_time" && part.rfind("iterations:", 0) != 0)
            out += (out.empty() ? "" : "/") + part;
        from = to + 1;
    }
    return out;
}

// Google Benchmark's console with each run's time kept for the summary.
class Keeping : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const std::string name = plainName(run.benchmark_name());
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times[name] = run.GetAdjustedRealTime();
            else if (run.error_occurred)
                failed = true;
            for (const auto &[counterName, counter] : run.counters)
                counters[name + ' ' + counterName] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times; // in the bench's unit (ms)
    std::map<std::string, double> counters;
    bool failed = false;
};

// A peer's time in ms: the median of three runs of the script on `input`; 0 without it.
double peerMs(const QString &script, const QString &input)
{
    QList<double> runs;
    for (int round = 0; round < 3; ++round) {
        QProcess python;
        python.start(u"/usr/bin/python3"_s,
                     {QStringLiteral(ORVANE_SOURCE_DIR) + u"/bench/peers/"_s + script, input});
        if (!python.waitForFinished(600'000) || python.exitCode() != 0) {
            std::fprintf(stderr, "peer %s: %s\n", qPrintable(script),
                         python.readAllStandardError().constData());
            return 0;
        }
        const QJsonObject out = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        runs.append(out.value(u"ms"_s).toDouble());
    }
    std::sort(runs.begin(), runs.end());
    return runs.at(1);
}

QJsonArray rowsAsJson(const grid_export::ExportTable &table)
{
    QJsonArray rows;
    for (const grid_export::ExportRow &row : table.rows) {
        QJsonArray cells;
        for (const grid_export::ExportCell &cell : row.cells) {
            if (const auto *text = std::get_if<QString>(&cell))
                cells.append(*text);
            else if (const auto *number = std::get_if<double>(&cell))
                cells.append(*number);
            else if (const auto *at = std::get_if<QDateTime>(&cell))
                cells.append(at->toString(Qt::ISODate));
            else
                cells.append(QJsonValue());
        }
        rows.append(cells);
    }
    return rows;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void summary(const Keeping &kept, bool peers)
{
    // A figure of a bench left out of the run (--benchmark_filter) is below zero.
    const auto time = [&](const char *name) {
        const auto found = kept.times.find(name);
        return found == kept.times.end() ? -1.0 : found->second;
    };
    const auto line = [](const char *what, double value, const char *unit, double goal,
                         const char *goalText) {
        if (value < 0)
            std::printf("%-44s %14s goal %-22s not run\n", what, "", goalText);
        else
            std::printf("%-44s %10.2f %-3s goal %-22s %s\n", what, value, unit, goalText,
                        value <= goal ? "met" : "NOT MET");
    };
    std::printf("\nAgainst the goals:\n");
    for (const bool year : {false, true}) {
        const std::string tail = year ? "/1" : "/0";
        const double raw = time(("RawParse" + tail).c_str());
        const double decode = time(("Decode" + tail).c_str());
        if (raw > 0 && decode > 0)
            line(year ? "decode the year, x the raw parse" : "decode a month, x the raw parse",
                 decode / raw, "x", 0.5, "0.5x");
        line(year ? "GSTR-1 and HSN summary of the year" : "GSTR-1 and HSN summary of a month",
             time(("Gstr1" + tail).c_str()), "ms", year ? 200 : 20, year ? "200 ms" : "20 ms");
        line(year ? "trial balance of the year" : "trial balance of a month",
             time(("TrialBalance" + tail).c_str()), "ms", year ? 200 : 20,
             year ? "200 ms" : "20 ms");
    }
    const auto counter = [&](const std::string &name) {
        const auto found = kept.counters.find(name);
        return found == kept.counters.end() ? -1.0 : found->second;
    };
    line("first grid page, UI thread", counter("GridFirstPage UI thread ms"), "ms", 16, "16 ms");
    line("sort of the year's rows, a title clicked again", time("GridSort/0"), "ms", 16, "16 ms");
    line("sort of the year's rows by another column", time("GridSort/1"), "ms", 16, "16 ms");
    line("filter keystroke over the year's rows", time("GridFilter"), "ms", 16, "16 ms");
    line("heap held for the grid, x the reply", counter("HeldForTheGrid peak x reply"), "x", 3,
         "3x");
    line("resident peak for the grid, x the reply", counter("HeldForTheGrid resident peak x reply"),
         "x", 3, "3x");
    if (!peers)
        return;
    QTemporaryDir dir;
    const QString json = dir.filePath(u"year.json"_s);
    const QString dayBook = dir.filePath(u"daybook.json"_s);
    const QString ledger = dir.filePath(u"ledger.json"_s);
    const std::string &text = reply(true);
    const auto table = [](const grid_export::ExportTable &t) {
        QJsonArray headers;
        for (const grid_export::ExportColumn &c : t.columns)
            headers.append(c.header);
        return QJsonDocument(QJsonObject{{u"headers"_s, headers}, {u"rows"_s, rowsAsJson(t)}})
            .toJson(QJsonDocument::Compact);
    };
    if (!writeFile(json, QByteArray(text.data(), qsizetype(text.size()))) ||
        !writeFile(dayBook, table(dayBookTable())) || !writeFile(ledger, table(ledgerTable())))
        return;
    std::printf("\nAgainst the peers (median of 3 runs each):\n");
    if (const double loads = peerMs(u"json_loads.py"_s, json); loads > 0)
        line("decode the year, x Python's json.loads", time("Decode/1") / loads, "x", 0.25,
             "0.25x");
    if (const double openpyxl = peerMs(u"openpyxl_table.py"_s, dayBook); openpyxl > 0)
        line("day book xlsx, x openpyxl write-only", time("DayBookXlsx") / openpyxl, "x", 0.1,
             "0.1x");
    if (const double reportlab = peerMs(u"reportlab_table.py"_s, ledger); reportlab > 0)
        line("1,000-page ledger PDF, x reportlab", time("LedgerPdf") / reportlab, "x", 0.25,
             "0.25x");
}

} // namespace

BENCHMARK(RawParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Decode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Before the reports decode the year for themselves: it measures the heap from the reply alone.
BENCHMARK(HeldForTheGrid)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Gstr1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TrialBalance)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DayBook)->Unit(benchmark::kMillisecond);
BENCHMARK(Ledger)->Unit(benchmark::kMillisecond);
BENCHMARK(GridFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GridSort)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GridFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(DayBookXlsx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(LedgerPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool peers = false;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--peers")
            peers = true;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QApplication app(count, args.data());
    QFile font(QStringLiteral(ORVANE_SOURCE_DIR "/assets/fonts/Rubik-Regular.ttf"));
    QFile boldFont(QStringLiteral(ORVANE_SOURCE_DIR "/assets/fonts/Rubik-Bold.ttf"));
    if (!font.open(QIODevice::ReadOnly) || !boldFont.open(QIODevice::ReadOnly))
        return 1;
    g_family = pdf::Fonts::add(font.readAll());
    pdf::Fonts::add(boldFont.readAll());
    made();
    benchmark::Initialize(&count, args.data());
    Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, peers);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
