// An account ledger of 50,000 entries, held whole and paged here: the F1 rows made (what a
// worker does before the grid shows them), the UI thread's share of a page change, a sort and a
// filter keystroke, and the A4 statement of 1,000 pages (37,000 entries) written on a worker,
// with Questrial embedded and nothing compressed. With --peers, reportlab's platypus writes the
// same 1,000 pages' rows (bench/peers/reportlab_table.py) and the statement is set against it:
// the goal is at most 0.25x.
#include "app/modules/ledger/controllers/ledger_controller.h"
#include "app/modules/ledger/widgets/pdf_print_ledger.h"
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
// balance after it.
TransactionModel makeEntry(int i)
{
    TransactionModel e;
    const bool receipt = i % 5 == 4;
    e.id = u"6650c1%1"_s.arg(i, 18, 16, QChar(u'0'));
    e.type = receipt ? u"receipt"_s : u"sale"_s;
    e.refType = receipt ? u"voucher"_s : u"sale"_s;
    e.refId = e.id;
    e.transactionNo = (receipt ? u"RCT-%1"_s : u"INV-%1"_s).arg(i, 6, 10, QChar(u'0'));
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
        screen.grid->requestPage(page);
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
        screen.grid->setSort(
            GridSort{u"debit"_s, descending ? SortOrder::descending : SortOrder::ascending});
        benchmark::DoNotOptimize(screen.grid->recordAt(0));
    }
    bench_guard::requireRows(state, screen.grid->state().totalRows());
}

// One keystroke in the voucher number's filter once its delay has passed.
void FilterKeystroke(benchmark::State &state)
{
    Screen screen;
    const QString typed = u"RCT-0012"_s;
    int length = 3;
    qint64 kept = 0;
    for (auto _ : state) {
        length = length % int(typed.size()) + 1;
        screen.grid->setFilterRows({{u"transactionNo"_s, u"Contains"_s, typed.left(length)}});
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

void StatementPdf(benchmark::State &state)
{
    const ledger_print::Statement shown = statement();
    QByteArray last;
    for (auto _ : state) {
        QCoro::Task<QByteArray> writing = PdfPrintLedger::generate(shown);
        last = QCoro::waitFor(std::move(writing));
    }
    state.counters["pages"] = double(last.count("/Type /Page") - last.count("/Type /Pages"));
    state.counters["MB"] = double(last.size()) / 1e6;
    state.counters["compressed"] = double(last.count("/FlateDecode"));
}

class Keeping : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.benchmark_name().rfind("StatementPdf", 0) == 0)
                g_statementMs = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// The same 1,000 pages' rows as the peer reads them: the statement's columns, last entry first.
QByteArray peerTable()
{
    const ledger_print::Statement s = statement();
    QJsonArray rows;
    for (int page = 0; page < statementPages; ++page)
        for (const TransactionModel &e :
             PdfPrintLedger::pageEntries(s.entries, page, ledger_print::f1PageSize)) {
            const bool credit = e.type == u"receipt";
            rows.append(QJsonArray{
                e.date->dateTime().toString(Qt::ISODate), e.transactionNo.value_or(QString()),
                e.description.value_or(QString()), credit ? QJsonValue(*e.amount) : QJsonValue(),
                credit ? QJsonValue() : QJsonValue(*e.amount), QJsonValue(*e.balance)});
        }
    return QJsonDocument(
               QJsonObject{{u"headers"_s, QJsonArray{u"Date"_s, u"Id"_s, u"Description"_s,
                                                     u"Credit"_s, u"Debit"_s, u"Balance"_s}},
                           {u"rows"_s, rows}})
        .toJson(QJsonDocument::Compact);
}

void againstThePeer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ledger.json"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(peerTable()) < 0)
        return;
    file.close();
    QList<double> runs;
    for (int round = 0; round < 3; ++round) {
        QProcess python;
        python.start(
            u"/usr/bin/python3"_s,
            {QStringLiteral(ORVANE_SOURCE_DIR) + u"/bench/peers/reportlab_table.py"_s, path});
        if (!python.waitForFinished(600'000) || python.exitCode() != 0) {
            std::fprintf(stderr, "peer: %s\n", python.readAllStandardError().constData());
            return;
        }
        runs.append(
            QJsonDocument::fromJson(python.readAllStandardOutput()).object()[u"ms"_s].toDouble());
    }
    std::sort(runs.begin(), runs.end());
    const double peer = runs.at(1);
    std::printf("\n1,000-page statement: %.0f ms, reportlab %.0f ms: %.2fx (goal at most 0.25x)\n",
                g_statementMs, peer, g_statementMs / peer);
}

} // namespace

BENCHMARK(RowsMade)->Unit(benchmark::kMillisecond);
BENCHMARK(PageChange)->Unit(benchmark::kMillisecond);
BENCHMARK(SortByDebit)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(StatementPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
    if (peers && g_statementMs > 0)
        againstThePeer();
    benchmark::Shutdown();
    return 0;
}
