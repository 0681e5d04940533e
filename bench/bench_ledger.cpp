// An account ledger of 50,000 entries, held whole and paged here: the F1 rows made (what a
// worker does before the grid shows them), the UI thread's share of a page change, a sort and a
// filter keystroke, and the A4 statement of 1,000 pages (37,000 entries) written on a worker,
// with Questrial embedded and nothing compressed. With --peers, reportlab's platypus writes the
// same statement (bench/peers/reportlab_ledger.py: the same rows, a sheet a page, the same
// count of sheets) in the same run and the statement is set against it: the goal is at most
// 0.25x.
#include "app/helpers/ledger_helper.h"
#include "app/modules/ledger/controllers/ledger_controller.h"
#include "app/modules/ledger/widgets/pdf_print_ledger.h"
#include "goal_report.h"
#include "list_bench.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <QCoroTask>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace grid;

namespace {

constexpr int entryCount = 50'000;
constexpr int statementPages = 1'000;
const QString account = u"A1"_s;

// Sales on the debit side, every fifth a receipt from the account, in date order, each with the
// balance after it. The numbers are as short as a shop's own ("S-12345"): the statement's Id
// column holds about 36 points, seven characters of Questrial 9, and a longer number wraps onto
// a second line, so a page of 37 entries no longer fits its sheet and flows onto another (with
// "INV-012345" every page took two sheets: 2,000 for the 1,000 pages).
TransactionModel makeEntry(int i)
{
    TransactionModel e;
    const bool receipt = i % 5 == 4;
    e.id = u"6650c1%1"_s.arg(i, 18, 16, QChar(u'0'));
    e.type = receipt ? u"receipt"_s : u"sale"_s;
    e.refType = receipt ? u"voucher"_s : u"sale"_s;
    e.refId = e.id;
    e.transactionNo = (receipt ? u"R-%1"_s : u"S-%1"_s).arg(i, 5, 10, QChar(u'0'));
    e.description = receipt ? u"Received from Nila Traders"_s : u"Sale to Nila Traders"_s;
    e.amount = receipt ? 500.0 : 120.0 + i % 37;
    e.balance = 1000.0 + i * 3.5;
    if (receipt) {
        AccountModel me;
        me.id = account;
        e.from = me;
        e.narration = u"By cash"_s;
    }
    e.date = DateTimeValue::local(QDateTime(QDate(2026, 4, 1).addDays(i / 140), QTime(10, 0)));
    return e;
}

const QList<TransactionModel> &entries()
{
    static const QList<TransactionModel> list = list_bench::made(entryCount, &makeEntry);
    return list;
}

const RecordColumns<TransactionModel> &columns()
{
    static const RecordColumns<TransactionModel> c = LedgerController::columns(account, -250.5);
    return c;
}

void RowsMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(columns().rows(entries()));
    state.counters["rows"] = double(entries().size());
}

struct Screen
{
    QWidget window;
    RxList<TransactionModel> list;
    RecordGrid<TransactionModel> *grid;

    Screen()
        : grid(new RecordGrid<TransactionModel>(columns(), &window))
    {
        grid->setGeometry(0, 0, 1366, 768);
        window.resize(1366, 768);
        grid->setPageSize(25);
        list.assign(entries());
        grid->follow(&list);
        window.show();
        // A list this long has its rows made on a worker: the screen is ready once they show.
        while (grid->state().totalRows() < entryCount)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
    }
};

// The next page of 25 asked and shown, as the pager's button does.
void PageChange(benchmark::State &state)
{
    Screen screen;
    int page = 1;
    for (auto _ : state) {
        page = page % 2000 + 1;
        if (!list_bench::askedAndShown(state, screen.grid, [&] { screen.grid->requestPage(page); }))
            break;
        QCoreApplication::processEvents();
    }
    bench_guard::requireRows(state, screen.grid->state().rows().size());
}

void SortByDebit(benchmark::State &state)
{
    Screen screen;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setSort(GridSort{u"debit"_s, descending ? SortOrder::descending
                                                                     : SortOrder::ascending});
            }))
            break;
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
    bench_guard::requireRows(state, screen.grid->state().totalRows());
}

// One keystroke in the voucher number's filter once its delay has passed.
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    const QString typed = u"R-01"_s;
    int length = 3;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        if (!list_bench::askedAndShown(state, screen.grid, [&] {
                screen.grid->setFilterRows(
                    {{u"transactionNo"_s, u"Contains"_s, typed.left(length)}});
            }))
            break;
        kept = screen.grid->state().totalRows();
    }
    state.counters["kept"] = double(kept);
}

ledger_print::Statement statement()
{
    ledger_print::Statement s;
    s.entries = entries().mid(0, statementPages * ledger_print::f1PageSize);
    s.account.id = account;
    s.account.name = u"Nila Traders"_s;
    s.account.balance = -250.5;
    s.account.phone = 9847000051;
    s.from = u"01-04-2026"_s;
    s.to = u"31-03-2027"_s;
    s.business.name = u"Malabar Fresh Mart"_s;
    s.location.contactNo = 9876543210;
    return s;
}

double g_statementMs = 0;
qsizetype g_statementPages = 0;

// Sheets of a PDF as Qt writes them: one page object each ("/Type /Pages" is their tree).
qsizetype sheetsOf(const QByteArray &pdf)
{
    static const QByteArrayView page("/Type /Page");
    qsizetype sheets = 0;
    for (qsizetype at = pdf.indexOf(page); at >= 0; at = pdf.indexOf(page, at + page.size()))
        if (at + page.size() >= pdf.size() || pdf.at(at + page.size()) != 's')
            ++sheets;
    return sheets;
}

void StatementPdf(benchmark::State &state)
{
    const ledger_print::Statement shown = statement();
    // Timed as the user gets it; the statement must be one the writer draws itself, or the
    // figure would be the layout layer's.
    if (!PdfPrintLedger::drawDirectly(shown, PdfPrintLedger::questrialFamily())) {
        state.SkipWithError("the statement went to the layout layer");
        return;
    }
    QByteArray last;
    for (auto _ : state) {
        QCoro::Task<QByteArray> writing = PdfPrintLedger::generate(shown);
        last = QCoro::waitFor(std::move(writing));
    }
    g_statementPages = sheetsOf(last);
    state.counters["pages"] = double(g_statementPages);
    if (g_statementPages != statementPages)
        state.SkipWithError("the statement is not of 1,000 sheets: its figure would mean nothing");
    state.counters["MB"] = double(last.size()) / 1e6;
    state.counters["compressed"] = double(last.count("/FlateDecode"));
    // ORVANE_BENCH_STATEMENT names a file to keep the statement in, for pdfinfo and pdftotext.
    if (const QString kept = qEnvironmentVariable("ORVANE_BENCH_STATEMENT"); !kept.isEmpty()) {
        QFile out(kept);
        if (out.open(QIODevice::WriteOnly))
            out.write(last);
    }
}

// The same statement laid out by the document layer and written by Qt's PDF engine (the path
// that sets what the direct writer cannot), for the figure before the writer.
void StatementPdfLaidOut(benchmark::State &state)
{
    const ledger_print::Statement shown = statement();
    const QString family = PdfPrintLedger::questrialFamily();
    QByteArray last;
    for (auto _ : state)
        last = PdfPrintLedger::document(shown, family).write();
    state.counters["pages"] = double(sheetsOf(last));
    state.counters["MB"] = double(last.size()) / 1e6;
}

class Keeping : public goal_report::Keeping
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // A single run's time, or with --benchmark_repetitions the median of them.
        for (const Run &run : runs)
            if (run.run_name.function_name == "StatementPdf" &&
                (run.run_type == Run::RT_Iteration ? g_statementMs == 0
                                                   : run.aggregate_name == "median"))
                g_statementMs = run.GetAdjustedRealTime();
        goal_report::Keeping::ReportRuns(runs);
    }
};

// The statement as the peer reads it: its heading's texts, the entries in the server's order
// (the peer prints them last first, 37 a page) with the amount on the side the statement puts
// it, and the account's balance for the totals under the last page.
QByteArray peerStatement()
{
    const ledger_print::Statement s = statement();
    QJsonArray rows;
    for (const TransactionModel &e : s.entries) {
        const std::optional<bool> credit =
            LedgerHelpers::getTransactionTypeWithTransaction(e, s.account.id.value_or(QString()));
        rows.append(QJsonArray{
            e.date->dateTime().toString(Qt::ISODate), e.transactionNo.value_or(QString()),
            e.description.value_or(QString()),
            credit == true ? QJsonValue(*e.amount) : QJsonValue(),
            credit == false ? QJsonValue(*e.amount) : QJsonValue(), QJsonValue(*e.balance)});
    }
    QJsonObject out;
    out.insert(u"pageSize"_s, ledger_print::f1PageSize);
    out.insert(u"business"_s, s.business.name.value_or(QString()));
    out.insert(u"location"_s, QString());
    out.insert(u"phone"_s, QString::number(s.location.contactNo.value_or(0)));
    out.insert(u"account"_s, s.account.name.value_or(QString()));
    out.insert(u"accountLine"_s, QString(QString::number(s.account.phone.value_or(0)) + u"  - "_s));
    out.insert(u"period"_s, PdfPrintLedger::periodText(s.from, s.to));
    out.insert(u"balance"_s, s.account.balance.value_or(0));
    out.insert(u"rows"_s, rows);
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

// Three runs of the peer after ours; the median of them against ours.
void againstThePeer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"statement.json"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(peerStatement()) < 0)
        return;
    file.close();
    QList<double> runs;
    qint64 sheets = 0;
    for (int round = 0; round < 3; ++round) {
        QProcess python;
        python.start(
            u"/usr/bin/python3"_s,
            {QStringLiteral(ORVANE_SOURCE_DIR) + u"/bench/peers/reportlab_ledger.py"_s, path});
        if (!python.waitForFinished(1'200'000) || python.exitCode() != 0) {
            std::fprintf(stderr, "peer: %s\n", python.readAllStandardError().constData());
            return;
        }
        const QJsonObject answer = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        runs.append(answer[u"ms"_s].toDouble());
        sheets = answer[u"pages"_s].toInteger();
    }
    std::sort(runs.begin(), runs.end());
    const double peer = runs.at(1);
    std::printf("\n1,000-page statement: %.0f ms (%lld sheets), reportlab %.0f ms (%lld sheets; "
                "runs %.0f-%.0f ms): %.3fx (goal at most 0.25x)\n",
                g_statementMs, qlonglong(g_statementPages), peer, qlonglong(sheets), runs.first(),
                runs.last(), g_statementMs / peer);
    if (sheets != g_statementPages)
        std::printf("the peer wrote another count of sheets: the ratio compares unlike work\n");
}

} // namespace

BENCHMARK(RowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(PageChange)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByDebit)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(StatementPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(StatementPdfLaidOut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    bool peers = false;
    for (int i = 1; i < argc; ++i)
        peers = peers || std::strcmp(argv[i], "--peers") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    entries();
    benchmark::Initialize(&argc, argv);
    Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    goal_report::heading();
    std::printf("%-52s %10.2f ms on the worker, no goal but off the UI thread\n",
                "F1 rows of 50,000 entries made", reporter.time("RowsMade"));
    goal_report::atMost("page change, the UI thread's share", reporter.time("PageChange"), "ms",
                        16);
    goal_report::atMost("sort by debit", reporter.time("SortByDebit"), "ms", 16);
    goal_report::atMost("filter keystroke", reporter.time("FilterKeystroke"), "ms", 16);
    if (peers && g_statementMs > 0)
        againstThePeer();
    benchmark::Shutdown();
    return 0;
}
