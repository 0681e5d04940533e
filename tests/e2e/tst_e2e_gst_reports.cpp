// The GST reports in the whole program against the demo server, driven as a user does: Reports
// → "GST Reports" → "GSTR 1" opens on today; in the filter panel a customer picked by typing,
// "Custom" with September typed in and the type "B2B", then "Filter", lists that customer's
// business invoices; a click on a title sorts them, "Excel" writes the workbook, Esc goes back.
// "Tax Reports" → "HSN Wise Sales", "HSN Summary Sales", "Sales Legder" and the GSTR-1 over
// September agree on the month's tax.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/gstr1_report/controllers/gstr1_report_controller.h"
#include "app/modules/hsn_wise_report/controllers/hsn_wise_report_controller.h"
#include "app/modules/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/modules/sales_tax_report/controllers/sales_tax_report_controller.h"
#include "app/routes/app_navigator.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/picker/search_picker.h"
#include "app/widgets/report_frame/report_frame_view.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;

class TestE2eGstReports : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void gstr1OfAMonth();
    void taxReportsAgree();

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
    // Opens a report from its group's tile on the landing page; the page once its first load
    // has ended.
    ReportFrameView *openTile(const QString &group, const QString &name);
    // "Custom" September in the page's filter panel, the panel left open.
    FilterSideDialogueWrapper *chooseSeptember(ReportFrameView *page);
    static double sum(const DataGrid *grid, const QString &field)
    {
        return grid::fieldSum(grid->state().rows(), field);
    }
};

ReportFrameView *TestE2eGstReports::openTile(const QString &group, const QString &name)
{
    if (!e2e::visibleIn<ReportsLandingPageView>(m_window.get()) &&
        !e2e::clickMenu(m_window.get(), u"Reports"_s))
        return nullptr;
    auto *landing = e2e::visibleIn<ReportsLargeScreenView>(m_window.get());
    if (!landing && !QTest::qWaitFor([&] {
            return (landing = e2e::visibleIn<ReportsLargeScreenView>(m_window.get()));
        }))
        return nullptr;
    for (QAbstractButton *label : landing->groupLabels())
        if (label->text() == group)
            heldClick(label);
    ReportsButton *tile = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (ReportsButton *b : m_window->findChildren<ReportsButton *>())
            if (b->isVisible() && b->report().name == name)
                tile = b;
        return tile != nullptr;
    });
    if (!shown)
        return nullptr;
    heldClick(tile);
    ReportFrameView *page = nullptr;
    const bool loaded = QTest::qWaitFor(
        [&] {
            page = e2e::visibleIn<ReportFrameView>(m_window.get());
            return page && page->table() &&
                   page->table()->loadState() != DataGrid::LoadState::loading &&
                   page->table()->loadState() != DataGrid::LoadState::idle;
        },
        stepWaitMs);
    return loaded ? page : nullptr;
}

FilterSideDialogueWrapper *TestE2eGstReports::chooseSeptember(ReportFrameView *page)
{
    if (!clickAction(page, u"Filter"_s))
        return nullptr;
    FilterSideDialogueWrapper *panel = nullptr;
    if (!QTest::qWaitFor(
            [&] { return found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()); }))
        return nullptr;
    auto *period = panel->findChild<DateFilterDropDown *>();
    if (!period || !chooseIn(period, u"Custom"_s))
        return nullptr;
    DateRangeDialog *range = nullptr;
    if (!QTest::qWaitFor([&] { return found(range, e2e::visibleAnywhere<DateRangeDialog>()); }))
        return nullptr;
    heldClick(range->fromField());
    typeOverField(range->fromField(), u"01-09-2026"_s);
    heldClick(range->toField());
    typeOverField(range->toField(), u"30-09-2026"_s);
    if (!QTest::qWaitFor([&] { return range->okButton()->isEnabled(); }))
        return nullptr;
    heldClick(range->okButton());
    return panel;
}

void TestE2eGstReports::gstr1OfAMonth()
{
    ReportFrameView *page = openTile(u"GST Reports"_s, u"GSTR 1"_s);
    QVERIFY2(page, qPrintable(trail()));
    QCOMPARE(page->title(), u"GSTR 1 Report"_s);
    auto *c = Container::find<Gstr1ReportController>();
    QVERIFY(c);
    const QString today = DatePeriod::text(QDate::currentDate());
    QTRY_VERIFY_WITH_TIMEOUT(!queriesTo(u"reports/sales"_s).isEmpty(), stepWaitMs);
    QVERIFY2(queriesTo(u"reports/sales"_s)
                 .first()
                 .startsWith(u"from=%1&to=%1&customer=&type=Sales&"_s.arg(today)),
             qPrintable(queriesTo(u"reports/sales"_s).first()));

    FilterSideDialogueWrapper *panel = chooseSeptember(page);
    QVERIFY2(panel, qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), u"01-09-2026"_s, stepWaitMs);
    SearchPickerBase *customer = e2e::pickerOf(panel->findChild<CustomerDropDownSearch *>());
    QVERIFY(customer);
    heldClick(customer->lineEdit());
    QVERIFY2(e2e::pickByClick(customer, u"Chennai"_s, u"Chennai Digital Mart"_s),
             qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(c->customer().has_value(), stepWaitMs);
    QComboBox *type = nullptr;
    for (QComboBox *box : panel->findChildren<QComboBox *>())
        if (box->findText(u"B2B"_s) >= 0)
            type = box;
    QVERIFY(type);
    QVERIFY(chooseIn(type, u"B2B"_s));
    QCOMPARE(c->taxType(), u"B2B"_s);
    const qsizetype asked = queriesTo(u"reports/sales"_s).size();
    heldClick(panel->filterButton());
    QTRY_VERIFY_WITH_TIMEOUT(queriesTo(u"reports/sales"_s).size() > asked, stepWaitMs);
    const QString query = queriesTo(u"reports/sales"_s).last();
    QVERIFY2(query.startsWith(u"from=01-09-2026&to=30-09-2026&customer=6650f501"_s) &&
                 query.endsWith(u"&customerTaxTreatment=B2B"_s),
             qPrintable(query));
    DataGrid *grid = page->table();
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 2, stepWaitMs);
    // GS-002 (42,000 and 2 × 15,000 at 18 % and 12 %) and GS-006 (10 × 750 at 12 %, 4 × 1,700
    // at 5 %), both wholly integrated tax.
    QCOMPARE(sum(grid, u"igst"_s), 7560.0 + 3600 + 900 + 340);
    QCOMPARE(sum(grid, u"cgst"_s), 0.0);
    QCOMPARE(grid->footerText(grid->model()->columnOf(u"igst"_s)), u"12400.00"_s);

    // The largest invoice first, by a click on its title, twice.
    const int column = grid->model()->columnOf(u"invoiceAmount"_s);
    QHeaderView *header = grid->view()->horizontalHeader();
    grid->view()->scrollTo(grid->model()->index(0, column));
    for (int click = 0; click < 2; ++click) {
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 4);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(200);
    }
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->text(0, grid->model()->columnOf(u"invoiceNo"_s)),
                              u"GS-002"_s, stepWaitMs);
    screenshot(u"e2e_gstr1_1366x768"_s);

    QTemporaryDir folder;
    QString written;
    page->exportTarget.folder = folder.path();
    page->exportTarget.open = [&written](const QString &path) { written = path; };
    QVERIFY(clickAction(page, u"Excel"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), stepWaitMs);
    QVERIFY(QFileInfo(written).fileName().endsWith(u"-Reports-GSTR 1 Report.xlsx"_s));

    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

void TestE2eGstReports::taxReportsAgree()
{
    QList<double> taxes;
    for (const QString &name :
         {u"HSN Wise Sales"_s, u"HSN Summary Sales"_s, u"Sales Legder"_s, u"GSTR 1"_s}) {
        ReportFrameView *page =
            openTile(name == u"GSTR 1"_s ? u"GST Reports"_s : u"Tax Reports"_s, name);
        QVERIFY2(page, qPrintable(name + u": "_s + trail()));
        FilterSideDialogueWrapper *panel = chooseSeptember(page);
        QVERIFY2(panel, qPrintable(trail()));
        const qsizetype asked = queriesTo(u"reports/sales"_s).size();
        heldClick(panel->filterButton());
        QTRY_VERIFY_WITH_TIMEOUT(queriesTo(u"reports/sales"_s).size() > asked, stepWaitMs);
        DataGrid *grid = page->table();
        QTRY_VERIFY_WITH_TIMEOUT(grid->loadState() == DataGrid::LoadState::content &&
                                     grid->model()->rowCount() > 0,
                                 stepWaitMs);
        taxes.append(sum(grid, u"totalTaxAmount"_s));
        if (name == u"HSN Wise Sales"_s) {
            // Every counted line's tax is split whole: the mismatched GS-006 goes to IGST.
            QCOMPARE(sum(grid, u"cgst"_s) + sum(grid, u"sgst"_s) + sum(grid, u"igst"_s),
                     taxes.last());
            QVERIFY(
                grid->footerText(grid->model()->columnOf(u"voucherNo"_s)).endsWith(u" Sales"_s));
        }
        screenshot(u"e2e_%1_1366x768"_s.arg(QString(name).replace(u' ', u'_').toLower()));
        QTest::keyClick(navigator(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()),
                                 stepWaitMs);
    }
    // The HSN reports work the tax out of the lines, the ledger and the GSTR-1 read the stored
    // figures: the month's tax is one figure in all four.
    QCOMPARE(taxes.size(), 4);
    QVERIFY(taxes[0] > 0);
    for (qsizetype i = 1; i < taxes.size(); ++i)
        QCOMPARE(taxes[i], taxes[0]);
}

ORVANE_TEST_MAIN(TestE2eGstReports)
#include "tst_e2e_gst_reports.moc"
