// The A4 trial balance of 2,000 groups of 10 accounts each, expanded (22,002 rows), written
// on a worker as the print button writes it: the letterhead, the table flowing between its
// rows, the footer on every page, Questrial embedded and nothing compressed. With --peers,
// reportlab's platypus writes the same statement (bench/peers/reportlab_trial_balance.py: the
// same rows at the same heights in the same room, so the same count of sheets) in the same
// run, and the print is set against it: the goal is at most 0.25x.
#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/utils/pdf/direct_pdf.h"
#include "goal_report.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int groupCount = 2'000;
constexpr int accountsEach = 10;

const QList<TrialBalanceModel> &groups()
{
    static const QList<TrialBalanceModel> all = [] {
        QList<TrialBalanceModel> made;
        for (int g = 1; g <= groupCount; ++g) {
            TrialBalanceModel group;
            group.groupName = u"Group %1 Sundry Debtors"_s.arg(g);
            group.debitBalance = g % 4 ? 1250.5 * g : 0;
            group.creditBalance = g % 4 ? 0 : 980.25 * g;
            for (int a = 1; a <= accountsEach; ++a)
                group.subItems.append({u"Nila Traders %1-%2"_s.arg(g).arg(a),
                                       a % 2 ? 0 : 15.5 * a * g, a % 2 ? 12.75 * a * g : 0});
            made.append(group);
        }
        return made;
    }();
    return all;
}

statement_pdf::Letterhead letterhead()
{
    statement_pdf::Letterhead head;
    head.business = u"Malabar Fresh Mart"_s;
    head.location = u"Kochi"_s;
    head.address = u"12/4 Market Road  Near the fish market"_s;
    head.contact = u"9876543210"_s;
    head.gstin = u"32AAAAA0000A1Z5"_s;
    return head;
}

const QDateTime printedAt(QDate(2026, 12, 28), QTime(16, 5));
double g_printMs = 0;
qsizetype g_sheets = 0;

qsizetype sheetsOf(const QByteArray &pdf)
{
    static const QByteArrayView page("/Type /Page");
    qsizetype sheets = 0;
    for (qsizetype at = pdf.indexOf(page); at >= 0; at = pdf.indexOf(page, at + page.size()))
        if (at + page.size() >= pdf.size() || pdf.at(at + page.size()) != 's')
            ++sheets;
    return sheets;
}

void TrialBalancePdf(benchmark::State &state)
{
    const QString family = statement_pdf::questrialFamily();
    const std::vector<statement_pdf::Table> body{TrialBalanceController::pdfTable(groups(), true)};
    // Timed as the user gets it; it must be the drawn file, or the figure is the layer's.
    if (!statement_pdf::drawDirectly(letterhead(), u"Trial Balance"_s, body, family, printedAt)) {
        state.SkipWithError("the print went to the layout layer");
        return;
    }
    QByteArray last;
    for (auto _ : state) {
        // As generatePdf does: the table made and the file written on a worker.
        QFuture<QByteArray> writing = QtConcurrent::run([family] {
            return statement_pdf::write(letterhead(), u"Trial Balance"_s,
                                        {TrialBalanceController::pdfTable(groups(), true)}, family,
                                        printedAt);
        });
        writing.waitForFinished();
        last = writing.result();
    }
    g_sheets = sheetsOf(last);
    state.counters["pages"] = double(g_sheets);
    state.counters["MB"] = double(last.size()) / 1e6;
    state.counters["compressed"] = double(last.count("/FlateDecode"));
    if (const QString kept = qEnvironmentVariable("ORVANE_BENCH_STATEMENT"); !kept.isEmpty()) {
        QFile out(kept);
        if (out.open(QIODevice::WriteOnly))
            out.write(last);
    }
}

// The same print laid out by the document layer and written by Qt's PDF engine.
void TrialBalancePdfLaidOut(benchmark::State &state)
{
    const QString family = statement_pdf::questrialFamily();
    const statement_pdf::Table table = TrialBalanceController::pdfTable(groups(), true);
    QByteArray last;
    for (auto _ : state)
        last =
            statement_pdf::document(letterhead(), u"Trial Balance"_s,
                                    {statement_pdf::tableElement(table, family)}, family, printedAt)
                .write();
    state.counters["pages"] = double(sheetsOf(last));
    state.counters["MB"] = double(last.size()) / 1e6;
}

class Keeping : public goal_report::Keeping
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_name.function_name == "TrialBalancePdf" &&
                (run.run_type == Run::RT_Iteration ? g_printMs == 0
                                                   : run.aggregate_name == "median"))
                g_printMs = run.GetAdjustedRealTime();
        goal_report::Keeping::ReportRuns(runs);
    }
};

// The rows as the peer prints them, with the statement's own row and letterhead heights.
QByteArray peerStatement()
{
    const QString family = statement_pdf::questrialFamily();
    const auto height = [&family](double size, bool bold, const QString &face = {}) {
        return pdf::direct::Face::forStyle({face.isNull() ? family : face, size, bold})
            ->lineHeight(size);
    };
    const statement_pdf::Letterhead head = letterhead();
    QJsonArray lines;
    const auto add = [&lines](const QString &text, const QString &font, double size, double h) {
        lines.append(QJsonArray{text, font, size, h});
    };
    add(head.business, u"Questrial"_s, 12, height(12, true));
    add(head.location, u"Questrial"_s, 10, height(10, true));
    add(head.address, u"Questrial"_s, 9, height(9, false));
    add(u"Ph: +"_s + head.contact, u"Questrial"_s, 9, height(9, false));
    add(u"GST/UIN:"_s + head.gstin, u"Helvetica"_s, 7, height(7, false, u""_s));
    double letterheadHeight = 5 + 10 + height(10, true);
    for (const QJsonValue &line : lines)
        letterheadHeight += line.toArray().at(3).toDouble();
    lines.append(QJsonArray{QJsonValue(), QJsonValue(), 0, 5});
    lines.append(QJsonArray{u"Trial Balance"_s, u"Questrial"_s, 10, height(10, true)});
    QJsonArray rows;
    const statement_pdf::Table table = TrialBalanceController::pdfTable(groups(), true);
    for (size_t i = 0; i < table.lines.size(); ++i) {
        const statement_pdf::TableLine &line = table.lines[i];
        const QString kind = i == 0                        ? u"head"_s
                             : i + 1 == table.lines.size() ? u"total"_s
                             : line.fill.isValid()         ? u"group"_s
                                                           : u"account"_s;
        rows.append(QJsonArray{line.cells[0].text, line.cells[1].text, line.cells[2].text,
                               line.cells[3].text, kind});
    }
    QJsonArray drawnLines;
    for (const QJsonValue &line : lines)
        if (!line.toArray().at(0).isNull())
            drawnLines.append(line);
    QJsonObject out;
    out.insert(u"title"_s, u"Trial Balance"_s);
    out.insert(u"time"_s, statement_pdf::footerTime(printedAt));
    out.insert(u"letterhead"_s, drawnLines);
    out.insert(u"letterheadHeight"_s, letterheadHeight);
    out.insert(u"footerHeight"_s, height(8, false));
    out.insert(u"headRow"_s, height(8, true) + 10);
    out.insert(u"row"_s, height(7, true) + 10);
    out.insert(u"rows"_s, rows);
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
    std::printf("\ntrial balance of %d groups of %d: %.0f ms (%lld sheets), reportlab %.0f ms "
                "(%lld sheets; runs %.0f-%.0f ms): %.3fx (goal at most 0.25x)\n",
                groupCount, accountsEach, g_printMs, qlonglong(g_sheets), peer, qlonglong(sheets),
                runs.first(), runs.last(), g_printMs / peer);
    if (sheets != g_sheets)
        std::printf("the peer wrote another count of sheets: the ratio compares unlike work\n");
}

} // namespace

BENCHMARK(TrialBalancePdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(TrialBalancePdfLaidOut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
    std::printf("%-52s %10.2f ms on a worker, %lld sheets\n", "trial balance print, drawn",
                g_printMs, qlonglong(g_sheets));
    if (peers)
        againstThePeer();
    return 0;
}
