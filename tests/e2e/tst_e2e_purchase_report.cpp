// The purchase report in the whole program against the demo server, driven as a user does:
// Reports → "Purchase Reports" → "Purchase Report" opens asking nothing; in the filter panel
// "Custom" with November typed in, then "Filter", loads the month at Kozhikode; "Summary"
// shows its net; the "Vouchers" tab lists every document with its returns netted, a click on a row
// opens the purchase and Esc comes back; "Item Wise" lists the lines, "Excel" writes its workbook;
// "Print PDF" (a font size typed, no items per page) shows the A4 document in the preview
// "#Purchase Report", Esc comes back to the report and Esc again goes back.
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/main_window.h"
#include "app/modules/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/purchase_report/views/print_options_view.h"
#include "app/modules/purchase_report/views/purchase_report_view.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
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

class TestE2ePurchaseReport : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aMonthOfPurchases();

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

void TestE2ePurchaseReport::aMonthOfPurchases()
{
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Reports"_s), qPrintable(trail()));
    ReportsLargeScreenView *landing = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(landing, e2e::visibleIn<ReportsLargeScreenView>(m_window.get())),
                             stepWaitMs);
    for (QAbstractButton *label : landing->groupLabels())
        if (label->text() == u"Purchase Reports"_s)
            heldClick(label);
    ReportsButton *tile = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (ReportsButton *b : m_window->findChildren<ReportsButton *>())
                if (b->isVisible() && b->report().name == u"Purchase Report")
                    tile = b;
            return tile != nullptr;
        }(),
        qPrintable(trail()), stepWaitMs);
    heldClick(tile);
    PurchaseReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<PurchaseReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<PurchaseReportController>();
    QVERIFY(c);
    QTest::qWait(300);
    QCOMPARE(queriesTo(u"reports/v2/purchase"_s).size(), 0);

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
    typeOverField(range->fromField(), u"01-11-2026"_s);
    heldClick(range->toField());
    typeOverField(range->toField(), u"30-11-2026"_s);
    QTRY_VERIFY_WITH_TIMEOUT(range->okButton()->isEnabled(), stepWaitMs);
    heldClick(range->okButton());
    QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), u"01-11-2026"_s, stepWaitMs);
    heldClick(panel->filterButton());
    QTRY_VERIFY_WITH_TIMEOUT(!queriesTo(u"reports/v2/purchase"_s).isEmpty(), stepWaitMs);
    const QString query = queriesTo(u"reports/v2/purchase"_s).last();
    QVERIFY2(query.startsWith(u"limit=&from=01-11-2026&to=30-11-2026&location="_s),
             qPrintable(query));
    QTRY_VERIFY_WITH_TIMEOUT(c->report() && !c->isLoading(), stepWaitMs);
    const qsizetype documents = c->report()->documents.size();
    QVERIFY(documents >= 30);
    double net = 0;
    for (const PurchaseModel &p : c->report()->documents)
        net += p.isPurchaseReturn ? -p.finalTotal.value_or(0) : p.finalTotal.value_or(0);

    // "Summary", where a load lands: the month's purchases less its returns.
    QWidget *summary = page->findChild<QWidget *>(u"summary"_s);
    QTRY_VERIFY_WITH_TIMEOUT(summary && summary->isVisible(), stepWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(look_test::shownTexts(summary->findChild<QWidget *>(u"finalTotals"_s))
                                  .contains(QString::number(net, 'f', 2)),
                              qPrintable(look_test::shownTexts(summary).join(u'|')), stepWaitMs);
    screenshot(u"e2e_purchase_report_summary_1366x768"_s);

    // "Vouchers": every document, the returns' totals taken off.
    SegmentedControlWithActions *tabs = page->tabs();
    heldClick(tabs, tabs->segmentRect(1).center());
    DataGrid *vouchers = page->vouchers();
    QTRY_COMPARE_WITH_TIMEOUT(vouchers->model()->rowCount(), int(documents), stepWaitMs);
    QCOMPARE(grid::fieldSum(vouchers->state().rows(), u"totalAmount"_s), net);
    screenshot(u"e2e_purchase_report_1366x768"_s);
    const QRect first = vouchers->view()->visualRect(vouchers->model()->index(0, 3));
    QTest::mouseClick(vouchers->view()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() == u"/purchase-detail"_s, qPrintable(trail()),
                              stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<PurchaseReportView>(m_window.get()) == page,
                             stepWaitMs);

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
    QVERIFY(QFileInfo(written).fileName().endsWith(u"-Reports-Purchase Report (Item Wise).xlsx"_s));

    // "Print PDF": the print options, a choice typed, "Print", the document in the preview;
    // Esc comes back to the report.
    QVERIFY(clickAction(page, u"Print PDF"_s));
    purchase_report::PrintOptionsView *options = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(options, e2e::visibleAnywhere<purchase_report::PrintOptionsView>()), stepWaitMs);
    heldClick(options->fontSizeField());
    typeOverField(options->fontSizeField(), u"7.5"_s);
    QVERIFY(!options->itemsPerPageField());
    heldClick(options->findChild<SideDialogueWrapper *>()->saveButton());
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, e2e::visibleIn<PdfPreviewCommon>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(preview->pdfData().startsWith("%PDF"));
    QCOMPARE(preview->barTitle(), u"#Purchase Report"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<PurchaseReportView>(m_window.get()) == page,
                             stepWaitMs);

    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2ePurchaseReport)
#include "tst_e2e_purchase_report.moc"
