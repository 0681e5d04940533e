// The sales report in the whole program against the demo server, driven as a user does:
// Reports → "Sales Reports" → "Sales Report" opens on today at once; in the filter panel
// "Custom" with October typed in, then "Filter", loads the month at Kozhikode with its profit;
// "Summary" shows its net and the accounts paid into; the "Vouchers" tab lists every document with
// a column per account paid into and the returns netted, a click on a row opens the sale and Esc
// comes back; "Item Wise" lists the lines, "Excel" writes its workbook; "Print PDF" with a font
// size and items per page typed shows the A4 document in the preview "#Sales Report", Esc comes
// back to the report and Esc again goes back.
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/main_window.h"
#include "app/modules/dsr/views/dsr_figures.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/modules/sales_report/views/print_options_view.h"
#include "app/modules/sales_report/views/sales_report_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;

class TestE2eSalesReport : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aMonthOfSales();

private:
    void started() override { e2e::activate(m_window.get()); }
    QStringList queriesTo(const QString &path)
    {
        QStringList out;
        for (const DemoServerProcess::Request &r : m_server.requests())
            if (r.path == path)
                out.append(r.query);
        return out;
    }
};

void TestE2eSalesReport::aMonthOfSales()
{
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Reports"_s), qPrintable(trail()));
    ReportsLargeScreenView *landing = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(landing, e2e::visibleIn<ReportsLargeScreenView>(m_window.get())),
                             stepWaitMs);
    for (QAbstractButton *label : landing->groupLabels())
        if (label->text() == u"Sales Reports"_s)
            heldClick(label);
    ReportsButton *tile = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (ReportsButton *b : m_window->findChildren<ReportsButton *>())
                if (b->isVisible() && b->report().name == u"Sales Report")
                    tile = b;
            return tile != nullptr;
        }(),
        qPrintable(trail()), stepWaitMs);
    heldClick(tile);
    SalesReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<SalesReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<SalesReportController>();
    QVERIFY(c);
    // Opening asks today's documents at once, with the profit an administrator may see.
    QTRY_VERIFY_WITH_TIMEOUT(!queriesTo(u"reports/sales"_s).isEmpty(), stepWaitMs);
    QVERIFY(queriesTo(u"reports/sales"_s).first().endsWith(u"&profitReport=true"_s));
    QTRY_VERIFY_WITH_TIMEOUT(c->report() && !c->isLoading(), stepWaitMs);
    const qsizetype asked = queriesTo(u"reports/sales"_s).size();

    QVERIFY(clickAction(page, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *period = panel->findChild<DateFilterDropDown *>();
    QVERIFY(period);
    QVERIFY2(chooseIn(period, u"Custom"_s), qPrintable(trail()));
    DateRangeDialog *range = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(range, e2e::visibleAnywhere<DateRangeDialog>()), stepWaitMs);
    heldClick(range->fromField());
    typeOverField(range->fromField(), u"01-10-2026"_s);
    heldClick(range->toField());
    typeOverField(range->toField(), u"31-10-2026"_s);
    QTRY_VERIFY_WITH_TIMEOUT(range->okButton()->isEnabled(), stepWaitMs);
    heldClick(range->okButton());
    QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), u"01-10-2026"_s, stepWaitMs);
    heldClick(panel->filterButton());
    QTRY_VERIFY_WITH_TIMEOUT(queriesTo(u"reports/sales"_s).size() > asked, stepWaitMs);
    const QString query = queriesTo(u"reports/sales"_s).last();
    QVERIFY2(query.startsWith(u"from=01-10-2026&to=31-10-2026&customer=&type=All&staff="_s),
             qPrintable(query));
    QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && c->report() && c->report()->documents.size() >= 60,
                             stepWaitMs);
    const qsizetype documents = c->report()->documents.size();
    QVERIFY(!c->report()->accounts.isEmpty());
    double net = 0;
    for (const SaleModel &s : c->report()->documents)
        net += s.isSaleReturn ? -s.finalTotal : s.finalTotal;

    // "Summary", where a load lands: the month's sales less its returns, and the accounts paid.
    QWidget *summary = page->findChild<QWidget *>(u"summary"_s);
    QTRY_VERIFY_WITH_TIMEOUT(summary && summary->isVisible(), stepWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(look_test::shownTexts(summary->findChild<QWidget *>(u"finalTotals"_s))
                                  .contains(QString::number(net, 'f', 2)),
                              qPrintable(look_test::shownTexts(summary).join(u'|')), stepWaitMs);
    QVERIFY(dsr_figures::tableTexts(summary->findChild<QWidget *>(u"paymentWise"_s))
                .contains(c->report()->accounts.first().name));
    screenshot(u"e2e_sales_report_summary_1366x768"_s);

    // "Vouchers": every document, the returns' totals taken off.
    SegmentedControlWithActions *tabs = page->tabs();
    heldClick(tabs, tabs->segmentRect(1).center());
    DataGrid *vouchers = page->vouchers();
    QTRY_COMPARE_WITH_TIMEOUT(vouchers->model()->rowCount(), int(documents), stepWaitMs);
    QCOMPARE(grid::fieldSum(vouchers->state().rows(), u"totalAmount"_s), net);
    screenshot(u"e2e_sales_report_1366x768"_s);
    const QRect first = vouchers->view()->visualRect(vouchers->model()->index(0, 3));
    QTest::mouseClick(vouchers->view()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() == u"/sale-detail"_s, qPrintable(trail()),
                              stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<SalesReportView>(m_window.get()) == page, stepWaitMs);

    // "Item Wise" and its workbook.
    heldClick(tabs, tabs->segmentRect(2).center());
    QTRY_VERIFY_WITH_TIMEOUT(page->items()->isVisible() && page->items()->model()->rowCount() > 0,
                             stepWaitMs);
    QTemporaryDir folder;
    QString written;
    page->exportTarget.folder = folder.path();
    page->exportTarget.open = [&written](const QString &path) { written = path; };
    QVERIFY(clickAction(page, u"Excel"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), stepWaitMs);
    QVERIFY(QFileInfo(written).fileName().endsWith(u"-Reports-Sales Report (Item Wise).xlsx"_s));

    // "Print PDF": the print options, a choice typed, "Print", the document in the preview;
    // Esc comes back to the report.
    QVERIFY(clickAction(page, u"Print PDF"_s));
    sales_report::PrintOptionsView *options = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(options, e2e::visibleAnywhere<sales_report::PrintOptionsView>()),
                             stepWaitMs);
    heldClick(options->fontSizeField());
    typeOverField(options->fontSizeField(), u"7.5"_s);
    heldClick(options->itemsPerPageField());
    typeOverField(options->itemsPerPageField(), u"25"_s);
    QTRY_COMPARE_WITH_TIMEOUT(c->pdfItemsPerPage(), 25, stepWaitMs);
    heldClick(options->findChild<SideDialogueWrapper *>()->saveButton());
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, e2e::visibleIn<PdfPreviewCommon>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(preview->pdfData().startsWith("%PDF"));
    QCOMPARE(preview->barTitle(), u"#Sales Report"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<SalesReportView>(m_window.get()) == page, stepWaitMs);

    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eSalesReport)
#include "tst_e2e_sales_report.moc"
