// The project detail's money summary over 5,000 related entries (every total, gross profit, due
// and the table's rows, as a view reads them on each rebuild), the report of a project with
// 2,000 entries copied off the page and laid out and written on a worker as Print does, and, as
// the yardstick per page, the purchase report's item-wise table written by the export writer
// the purchase report prints through.
#include "app/modules/project_detail/project_money_summary.h"
#include "app/modules/project_detail/views/project_report_pdf.h"
#include "app/utils/export/pdf_export.h"
#include "app/utils/export/statement_pdf.h"
#include "goal_report.h"

#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

const QString project = u"P1"_s;
QString g_family;

// User and system time of the whole process: the report is written on a worker while the
// calling thread waits.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Entries of every kind in turn, every fifth split with another project, some with an advance.
QList<LedgerAioItemModel> entries(int count)
{
    static const std::array<std::pair<const char16_t *, const char16_t *>, 6> kinds{{
        {u"sale", u"sales"},
        {u"receipt", u"receipt"},
        {u"payment", u"payment"},
        {u"expensePurchase", u"purchase"},
        {u"sale", u"return"},
        {u"expensePurchase", u"return"},
    }};
    QList<LedgerAioItemModel> out;
    out.reserve(count);
    for (int n = 0; n < count; ++n) {
        LedgerAioItemModel e;
        const auto &[type, refType] = kinds[size_t(n) % kinds.size()];
        e.type = QString::fromUtf16(type);
        e.refType = QString::fromUtf16(refType);
        e.trRefType = e.type;
        e.refId = u"66%1"_s.arg(n, 22, 10, QChar(u'0'));
        e.voucherNo = u"%1-%2"_s.arg(e.refType->left(3).toUpper()).arg(n + 1);
        e.date = DateTimeValue(QDateTime(QDate(2026, 1, 1).addDays(n / 8), QTime(10, 0)));
        ledger_aio_item_model::From from;
        from.name = u"Rahul Nair"_s;
        ledger_aio_item_model::From to;
        to.name = u"Cash"_s;
        e.from = from;
        e.to = to;
        e.description = u"%1 %2"_s.arg(*e.type).arg(n + 1);
        const double amount = 100 + (n % 97) * 5;
        e.amount = amount;
        e.byAdvanceBalance = n % 11 == 0 ? 20.0 : 0.0;
        ledger_aio_item_model::ProjectLine line;
        line.projectId = project;
        line.amount = n % 5 == 0 ? amount * 0.6 : amount;
        e.projectLines.append(line);
        if (n % 5 == 0) {
            line.projectId = u"P2"_s;
            line.amount = amount * 0.4;
            e.projectLines.append(line);
        }
        out.append(std::move(e));
    }
    return out;
}

ProjectModel theProject()
{
    ProjectModel p;
    p.id = project;
    p.projectId = u"PRJ-7"_s;
    p.name = u"Nair wedding supplies"_s;
    p.priority = u"high"_s;
    p.status = u"Processing"_s;
    p.description = u"Flowers, stage and catering for four hundred guests"_s;
    p.agreedFee = 250;
    return p;
}

void Summary5000(benchmark::State &state)
{
    const QList<LedgerAioItemModel> items = entries(5000);
    for (auto _ : state) {
        const project_money::Totals totals = project_money::totalsOf(items, project);
        QList<project_money::Row> rows = project_money::rows(totals);
        benchmark::DoNotOptimize(rows);
    }
}

// What Print does on the window's thread: the page's project and entries copied for the worker.
void ReportCopied2000(benchmark::State &state)
{
    const ProjectModel p = theProject();
    const QList<LedgerAioItemModel> items = entries(2000);
    for (auto _ : state) {
        project_report::Shown shown{.project = p, .items = items, .printedAt = {}};
        // A copy the worker would detach from: the entries are shared, not copied, until then.
        benchmark::DoNotOptimize(shown);
    }
}

double pagesOf(const QByteArray &pdf)
{
    return double(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

void ReportOnWorker2000(benchmark::State &state)
{
    const ProjectModel p = theProject();
    const QList<LedgerAioItemModel> items = entries(2000);
    QByteArray last;
    double cpuMs = 0;
    for (auto _ : state) {
        const double before = processCpuMs();
        project_report::Shown shown{.project = p, .items = items, .printedAt = {}};
        QFuture<QByteArray> written = QtConcurrent::run([shown = std::move(shown)] {
            return ProjectReportPdf::document(shown, g_family).write();
        });
        written.waitForFinished();
        last = written.result();
        cpuMs += processCpuMs() - before;
    }
    const double pages = pagesOf(last);
    state.counters["pages"] = pages;
    state.counters["cpu_ms_a_page"] = pages > 0 ? cpuMs / double(state.iterations()) / pages : 0;
}

// The purchase report's item-wise columns, as its PDF export writes them.
grid_export::ExportTable purchaseItems(int count)
{
    using namespace grid_export;
    ExportTable t;
    t.columns = {{u"S.No"_s, ColumnKind::number, {}},
                 {u"Date"_s, ColumnKind::text, {}},
                 {u"Voucher No"_s, ColumnKind::text, {}},
                 {u"Type"_s, ColumnKind::text, {}},
                 {u"Supplier"_s, ColumnKind::text, {}},
                 {u"Item"_s, ColumnKind::text, {}},
                 {u"Unit Price"_s, ColumnKind::number, u"#,###.##"_s},
                 {u"Unit Tax"_s, ColumnKind::number, u"#,###.##"_s},
                 {u"Quantity Dr"_s, ColumnKind::number, u"#,###.##"_s},
                 {u"Quantity Cr"_s, ColumnKind::number, u"#,###.##"_s},
                 {u"Total Amount"_s, ColumnKind::number, u"#,###.##"_s}};
    for (int i = 0; i < count; ++i) {
        ExportRow row;
        const double price = 100 + (i % 97) * 5;
        row.cells = {double(i + 1),
                     QDate(2026, 1, 1).addDays(i / 8).toString(u"dd-MM-yyyy"_s),
                     u"PUR-%1"_s.arg(i + 1),
                     u"purchase"_s,
                     u"Western Ghats Spice Wholesale"_s,
                     u"Cardamom 8 mm, 1 kg pouch"_s,
                     price,
                     price * 0.05,
                     double(i % 9 + 1),
                     ExportCell(),
                     price * 1.05 * (i % 9 + 1)};
        t.rows.push_back(std::move(row));
    }
    return t;
}

void PurchaseReportPdf(benchmark::State &state)
{
    const grid_export::ExportTable table = purchaseItems(5000);
    grid_export::GridPdfOptions options;
    options.title = u"Purchase Report (Item Wise)"_s;
    options.fontFamily = g_family;
    QByteArray last;
    double cpuMs = 0;
    for (auto _ : state) {
        const double before = processCpuMs();
        QFuture<QByteArray> written = grid_export::writeGridPdfInBackground(table, options);
        written.waitForFinished();
        last = written.result();
        cpuMs += processCpuMs() - before;
    }
    const double pages = pagesOf(last);
    state.counters["pages"] = pages;
    state.counters["cpu_ms_a_page"] = pages > 0 ? cpuMs / double(state.iterations()) / pages : 0;
}

} // namespace

BENCHMARK(Summary5000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportCopied2000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportOnWorker2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PurchaseReportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_family = statement_pdf::questrialFamily();
    if (g_family.isEmpty()) {
        std::fprintf(stderr, "the bundled Questrial face could not be read\n");
        return 1;
    }
    // The report must really run over many sheets, or the figure means nothing.
    const QByteArray check =
        ProjectReportPdf::document({theProject(), entries(2000), {}}, g_family).write();
    if (pagesOf(check) < 20) {
        std::fprintf(stderr, "expected the 2,000 entries over many sheets, got %g\n",
                     pagesOf(check));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    goal_report::Keeping keeping;
    benchmark::RunSpecifiedBenchmarks(&keeping);
    benchmark::Shutdown();

    const double reportPages =
        keeping.counter("ReportOnWorker2000/iterations:3/real_time", "pages");
    const double purchasePages =
        keeping.counter("PurchaseReportPdf/iterations:3/real_time", "pages");
    const double reportWall = keeping.time("ReportOnWorker2000/iterations:3/real_time");
    const double purchaseWall = keeping.time("PurchaseReportPdf/iterations:3/real_time");
    goal_report::heading();
    goal_report::atMost("the summary over 5,000 entries", keeping.time("Summary5000"), "ms", 16);
    goal_report::atMost("Print's copy of 2,000 entries on the window's thread",
                        keeping.time("ReportCopied2000"), "ms", 16);
    const double purchasePerPage = purchasePages > 0 ? purchaseWall / purchasePages : -1;
    std::printf("the purchase report's PDF: %.0f pages, %.2f ms a page (%.2f ms CPU)\n",
                purchasePages, purchasePerPage,
                keeping.counter("PurchaseReportPdf/iterations:3/real_time", "cpu_ms_a_page"));
    std::printf("the project report of 2,000 entries: %.0f pages, %.0f ms on the worker\n",
                reportPages, reportWall);
    goal_report::atMost("the project report, a page (wall)",
                        reportPages > 0 ? reportWall / reportPages : -1, "ms", purchasePerPage);
    goal_report::atMost(
        "the project report, a page (CPU)",
        keeping.counter("ReportOnWorker2000/iterations:3/real_time", "cpu_ms_a_page"), "ms",
        keeping.counter("PurchaseReportPdf/iterations:3/real_time", "cpu_ms_a_page"));
    return 0;
}
