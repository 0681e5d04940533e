// A trial balance of 2,000 groups of ten accounts, expanded: the 22,001 lines made and shown in
// the statement table, one screenful of scroll painted (the goal is a frame, 16 ms), and the A4
// print of every line written on a worker, Questrial embedded and nothing compressed. With
// --peers, reportlab's platypus writes the same table (bench/peers/reportlab_trial_balance.py:
// the same rows, columns, insets and lines, the same letterhead and footer) in the same run and
// the print is set against it: the goal is at most 0.25x.
#include "app/data/models/trial_balance_model.h"
#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/utils/export/statement_pdf.h"
#include "app/widgets/statement_table.h"
#include "goal_report.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int groupCount = 2'000;
constexpr int accountsPerGroup = 10;

const QList<TrialBalanceModel> &groups()
{
    static const QList<TrialBalanceModel> made = [] {
        QList<TrialBalanceModel> out;
        for (int g = 0; g < groupCount; ++g) {
            TrialBalanceModel group;
            group.groupName = u"Group %1"_s.arg(g + 1);
            for (int a = 0; a < accountsPerGroup; ++a) {
                trial_balance_model::SubItem item;
                item.name = u"Account %1-%2"_s.arg(g + 1).arg(a + 1);
                const double amount = 100.0 + (g * 7 + a * 13) % 997 + 0.25 * a;
                (a % 2 ? item.creditBalance : item.debitBalance) = amount;
                group.debitBalance += item.debitBalance;
                group.creditBalance += item.creditBalance;
                group.subItems.append(item);
            }
            out.append(group);
        }
        return out;
    }();
    return made;
}

// The table's lines as the controller makes them for the expanded view.
QList<StatementRow> expandedRows()
{
    TrialBalanceController c(QDate(2026, 12, 28), std::nullopt);
    c.groups.update([](QList<TrialBalanceModel> &held) { held = groups(); });
    c.isExpanded = true;
    return c.rows();
}

void RowsShown(benchmark::State &state)
{
    StatementTable table({u"Particulars"_s, u"Debit"_s, u"Credit"_s}, {4, 2, 2});
    table.resize(1300, 640);
    table.show();
    for (auto _ : state) {
        table.setRows(expandedRows());
        benchmark::DoNotOptimize(table.viewport()->grab());
    }
    state.counters["rows"] = double(table.rows().size());
}

// One screenful down, painted at once, from the middle of the statement.
void ScrollFrame(benchmark::State &state)
{
    StatementTable table({u"Particulars"_s, u"Debit"_s, u"Credit"_s}, {4, 2, 2});
    table.resize(1300, 640);
    table.show();
    table.setRows(expandedRows());
    QScrollBar *bar = table.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    benchmark::DoNotOptimize(table.viewport()->grab());
    int step = 0;
    for (auto _ : state) {
        bar->setValue(bar->maximum() / 2 + (++step % 2 ? bar->pageStep() : 0));
        // Painted into a picture: an offscreen window is never exposed, so a repaint would
        // draw nothing.
        benchmark::DoNotOptimize(table.viewport()->grab());
    }
}

double g_printMs = 0;
qsizetype g_printPages = 0;

qsizetype sheetsOf(const QByteArray &pdf)
{
    static const QByteArrayView page("/Type /Page");
    qsizetype sheets = 0;
    for (qsizetype at = pdf.indexOf(page); at >= 0; at = pdf.indexOf(page, at + page.size()))
        if (at + page.size() >= pdf.size() || pdf.at(at + page.size()) != 's')
            ++sheets;
    return sheets;
}

statement_pdf::Letterhead letterhead()
{
    statement_pdf::Letterhead head;
    head.business = u"Malabar Fresh Mart"_s;
    head.location = u"Kozhikode"_s;
    head.address = u"12/4 Mavoor Road Near Bus Stand"_s;
    head.contact = u"919847012345"_s;
    head.gstin = u"32ABCDE1234F1Z5"_s;
    return head;
}

const QDateTime laidOutAt(QDate(2026, 12, 28), QTime(15, 30));

// What the print's worker does: the table, the letterhead and footer, the bytes.
void PrintPdf(benchmark::State &state)
{
    const QString family = statement_pdf::questrialFamily();
    QByteArray last;
    for (auto _ : state) {
        std::vector<pdf::ElementPtr> body{TrialBalanceController::pdfTable(groups(), true, family)};
        last = statement_pdf::document(letterhead(), u"Trial Balance"_s, std::move(body), family,
                                       laidOutAt)
                   .write();
    }
    g_printPages = sheetsOf(last);
    state.counters["pages"] = double(g_printPages);
    state.counters["MB"] = double(last.size()) / 1e6;
    state.counters["compressed"] = double(last.count("/FlateDecode"));
    if (const QString kept = qEnvironmentVariable("ORVANE_BENCH_STATEMENT"); !kept.isEmpty()) {
        QFile out(kept);
        if (out.open(QIODevice::WriteOnly))
            out.write(last);
    }
}

class Keeping : public goal_report::Keeping
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_name.function_name == "PrintPdf" &&
                (run.run_type == Run::RT_Iteration ? g_printMs == 0
                                                   : run.aggregate_name == "median"))
                g_printMs = run.GetAdjustedRealTime();
        goal_report::Keeping::ReportRuns(runs);
    }
};

// The print's lines as the peer reads them: serial, name, debit, credit and whether it is a
// group's line, and the total line.
QByteArray peerStatement()
{
    QJsonArray rows;
    int position = 0;
    double debit = 0;
    double credit = 0;
    for (const TrialBalanceModel &g : groups()) {
        ++position;
        debit += g.debitBalance;
        credit += g.creditBalance;
        rows.append(QJsonArray{QString::number(position), *g.groupName,
                               TrialBalanceController::cellAmount(g.debitBalance),
                               TrialBalanceController::cellAmount(g.creditBalance), true});
        int account = 0;
        for (const trial_balance_model::SubItem &a : g.subItems)
            rows.append(QJsonArray{u"%1.%2"_s.arg(position).arg(++account), *a.name,
                                   TrialBalanceController::cellAmount(a.debitBalance),
                                   TrialBalanceController::cellAmount(a.creditBalance), false});
    }
    const statement_pdf::Letterhead head = letterhead();
    QJsonObject out;
    out.insert(u"business"_s, head.business);
    out.insert(u"location"_s, head.location);
    out.insert(u"address"_s, head.address);
    out.insert(u"contact"_s, head.contact);
    out.insert(u"gstin"_s, head.gstin);
    out.insert(u"footerTime"_s, statement_pdf::footerTime(laidOutAt));
    out.insert(u"rows"_s, rows);
    out.insert(u"total"_s, QJsonArray{TrialBalanceController::amountText(debit),
                                      TrialBalanceController::amountText(credit)});
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

void againstThePeer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"trial.json"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(peerStatement()) < 0)
        return;
    file.close();
    QList<double> runs;
    qint64 sheets = 0;
    for (int round = 0; round < 3; ++round) {
        QProcess python;
        python.start(u"/usr/bin/python3"_s, {QStringLiteral(ORVANE_SOURCE_DIR) +
                                                 u"/bench/peers/reportlab_trial_balance.py"_s,
                                             path});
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
    std::printf("\ntrial balance print: %.0f ms (%lld sheets), reportlab %.0f ms (%lld sheets; "
                "runs %.0f-%.0f ms): %.3fx (goal at most 0.25x)\n",
                g_printMs, qlonglong(g_printPages), peer, qlonglong(sheets), runs.first(),
                runs.last(), g_printMs / peer);
    if (sheets != g_printPages)
        std::printf("the peer wrote another count of sheets: the ratio compares unlike work\n");
}

} // namespace

BENCHMARK(RowsShown)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    bool peers = false;
    for (int i = 1; i < argc; ++i)
        peers = peers || std::strcmp(argv[i], "--peers") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    groups();
    benchmark::Initialize(&argc, argv);
    Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    goal_report::heading();
    std::printf("%-52s %10.2f ms, made once per load or switch\n",
                "22,001 expanded lines made and shown", reporter.time("RowsShown"));
    goal_report::atMost("a screenful of scroll painted", reporter.time("ScrollFrame"), "ms", 16);
    if (peers && g_printMs > 0)
        againstThePeer();
    benchmark::Shutdown();
    return 0;
}
