// The sales report's A4 document of 2,000 sales (50 invoice tables of 40), its summaries and
// 300 items (9 item tables of 35), drawn and written on a worker from the copy taken at
// "Print", as the print options' "Print" does; and what "Print" itself costs the UI thread (the
// copy). With --peers, reportlab's platypus writes the same document
// (bench/peers/reportlab_report.py: the same header and footer on every page, the same tables
// cut the same way, Questrial embedded, nothing compressed) in the same run, and the print is
// set against it: the goal is at most 0.3x.
#include "app/modules/sales_report/document_report/document_report_print.h"
#include "app/modules/sales_report/views/print_options_view.h"
#include "app/utils/pdf/pdf_text.h"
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

constexpr int saleCount = 2'000;
constexpr int itemCount = 300;

const document_report::PrintSnapshot &snapshot()
{
    static const document_report::PrintSnapshot made = [] {
        document_report::PrintSnapshot s;
        s.head.location = u"Malabar Fresh Mart Kochi"_s;
        s.head.address = u"12/4 Market Road  Near the fish market"_s;
        s.head.contact = u"919876543210"_s;
        s.head.gstin = u"32AAAAA0000A1Z5"_s;
        s.figures.from = u"01-12-2026"_s;
        s.figures.to = u"31-12-2026"_s;
        for (int n = 1; n <= saleCount; ++n) {
            const double total = 100 + n % 97 * 12.5;
            s.invoices.append(
                {.date =
                     u"%1-12-2026 %2:15 PM"_s.arg(1 + n % 28, 2, 10, QChar(u'0')).arg(1 + n % 12),
                 .invoiceNo = u"INV/26-27/%1"_s.arg(n, 5, 10, QChar(u'0')),
                 .party = n % 5 ? u"Nila Traders %1"_s.arg(n % 300) : QString(),
                 .taxable = total / 1.18,
                 .tax = total - total / 1.18,
                 .discount = n % 3 ? 0 : 5,
                 .total = total,
                 .quantity = double(1 + n % 9)});
            s.figures.documents.total += total;
            s.figures.documents.quantity += 1 + n % 9;
        }
        s.figures.accountWise = {{u"Cash"_s, 150000}, {u"HDFC Bank"_s, 90000}, {u"UPI"_s, 40000}};
        for (int i = 1; i <= itemCount; ++i)
            s.figures.items.append({.sku = u"SKU%1"_s.arg(i, 5, 10, QChar(u'0')),
                                    .name = u"Basmati Rice 5 kg pack %1"_s.arg(i),
                                    .qty = double(10 + i % 40),
                                    .returnQty = i % 7 ? 0 : 1,
                                    .amount = 450.0 * (10 + i % 40),
                                    .returnAmount = i % 7 ? 0 : 450});
        s.options = {QStringList{u"S.No"_s, u"Date"_s, u"Invoice No"_s, u"Customer"_s,
                                 u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s,
                                 u"Total Amount"_s, u"Quantity"_s},
                     {u"Sales Table"_s, u"Total Table"_s, u"Sales Return Table"_s, u"Final Table"_s,
                      u"Payment Wise Table"_s, u"Item Wise Table"_s},
                     7,
                     40};
        s.printedAt = QDateTime(QDate(2026, 12, 31), QTime(18, 30));
        return s;
    }();
    return made;
}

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

void ReportPrint(benchmark::State &state)
{
    statement_pdf::questrialFamily();
    QByteArray last;
    for (auto _ : state) {
        QFuture<QByteArray> writing = QtConcurrent::run([] {
            return document_report::a4Pdf(snapshot(), sales_report::PrintOptionsView::texts);
        });
        writing.waitForFinished();
        last = writing.result();
    }
    g_sheets = sheetsOf(last);
    state.counters["pages"] = double(g_sheets);
    state.counters["MB"] = double(last.size()) / 1e6;
    if (const QString kept = qEnvironmentVariable("ORVANE_BENCH_REPORT"); !kept.isEmpty()) {
        QFile out(kept);
        if (out.open(QIODevice::WriteOnly))
            out.write(last);
    }
}

// What "Print" holds the UI thread for: the copy the worker lays out.
void CopyAtPrint(benchmark::State &state)
{
    for (auto _ : state) {
        document_report::PrintSnapshot copy = snapshot();
        copy.invoices.detach();
        copy.figures.items.detach();
        benchmark::DoNotOptimize(copy);
    }
}

class Keeping : public goal_report::Keeping
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_name.function_name == "ReportPrint" &&
                (run.run_type == Run::RT_Iteration ? g_printMs == 0
                                                   : run.aggregate_name == "median"))
                g_printMs = run.GetAdjustedRealTime();
        goal_report::Keeping::ReportRuns(runs);
    }
};

QByteArray peerReport()
{
    const document_report::PrintSnapshot &s = snapshot();
    const auto money = [](double v) { return document_report::amountText(v); };
    QJsonArray invoices;
    for (qsizetype i = 0; i < s.invoices.size(); ++i) {
        const document_report::PrintedInvoice &v = s.invoices[i];
        invoices.append(QJsonArray{QString::number(i + 1), v.date, v.invoiceNo, v.party,
                                   money(v.taxable), money(v.tax), money(v.discount),
                                   money(v.total), money(v.quantity)});
    }
    QJsonArray items;
    for (qsizetype i = 0; i < s.figures.items.size(); ++i) {
        const document_report::SummaryItem &item = s.figures.items[i];
        const auto pair = [&money](double a, double b) {
            return b > 0 ? QString(money(a) + u" - "_s + money(b)) : money(a);
        };
        items.append(QJsonArray{QString::number(i + 1), item.name, item.sku,
                                pair(item.qty, item.returnQty),
                                pair(item.amount, item.returnAmount)});
    }
    QJsonArray accounts;
    for (const auto &[name, amount] : s.figures.accountWise)
        accounts.append(QJsonArray{name, money(amount)});
    const document_report::Totals &d = s.figures.documents;
    // The heights the document's own rows and header take, so the peer fills as many sheets.
    const QString family = statement_pdf::questrialFamily();
    const auto line = [](const QString &text, pdf::TextStyle style) {
        return pdf::text(text, style)->layout(pdf::Constraints{0, 500, 0, pdf::infinity}).height();
    };
    const double cell = line(u"Rahul"_s, {family, 7});
    const double head = line(u"Total"_s, {family, 8});
    const double header = line(u"A"_s, {family, 12, true}) + 2 * line(u"A"_s, {family, 9}) +
                          line(u"A"_s, {{}, 7}) + 5 + line(u"A"_s, {}) + line(u"A"_s, {{}, 7}) + 16;
    QJsonObject out{{u"headerHeight"_s, header},
                    {u"footerHeight"_s, head},
                    {u"row"_s, cell + 4},
                    {u"headRow"_s, 2 * head + 6},
                    {u"itemRow"_s, 2 * cell + 10},
                    {u"valueRow"_s, cell + 10},
                    {u"titleHeight"_s, line(u"Total"_s, {family, 9})},
                    {u"location"_s, s.head.location},
                    {u"address"_s, s.head.address},
                    {u"phone"_s, QString(u"Ph: +"_s + s.head.contact)},
                    {u"gst"_s, QString(u"GST/UIN:"_s + s.head.gstin)},
                    {u"from"_s, s.figures.from},
                    {u"to"_s, s.figures.to},
                    {u"time"_s, statement_pdf::footerTime(s.printedAt)},
                    {u"invoices"_s, invoices},
                    {u"items"_s, items},
                    {u"accounts"_s, accounts},
                    {u"totals"_s, QJsonArray{money(d.taxable), money(d.tax), money(d.discount),
                                             money(d.total), money(d.quantity)}},
                    {u"due"_s, money(d.due)}};
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

void againstThePeer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.json"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(peerReport()) < 0)
        return;
    file.close();
    QList<double> runs;
    qint64 sheets = 0;
    for (int round = 0; round < 3; ++round) {
        QProcess python;
        python.start(
            u"/usr/bin/python3"_s,
            {QStringLiteral(ORVANE_SOURCE_DIR) + u"/bench/peers/reportlab_report.py"_s, path});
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
    std::printf("\nsales report of %d sales and %d items: %.0f ms (%lld sheets), reportlab %.0f ms "
                "(%lld sheets; runs %.0f-%.0f ms): %.3fx (goal at most 0.3x)\n",
                saleCount, itemCount, g_printMs, qlonglong(g_sheets), peer, qlonglong(sheets),
                runs.first(), runs.last(), g_printMs / peer);
    if (sheets != g_sheets)
        std::printf("the peer wrote another count of sheets: the ratio compares unlike work\n");
}

} // namespace

BENCHMARK(ReportPrint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(CopyAtPrint)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    bool peers = false;
    for (int i = 1; i < argc; ++i)
        peers = peers || std::strcmp(argv[i], "--peers") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    snapshot();
    benchmark::Initialize(&argc, argv);
    Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    goal_report::heading();
    std::printf("%-52s %10.2f ms on a worker, %lld sheets\n", "sales report print", g_printMs,
                qlonglong(g_sheets));
    if (peers)
        againstThePeer();
    return 0;
}
