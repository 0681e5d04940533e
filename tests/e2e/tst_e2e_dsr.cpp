// The daily sales report in the whole program against the demo server, driven as a user does:
// Reports → "Daily Sales" opens it on today without asking anything; in the filter panel
// "Custom" with October typed in and "Filter" loads the month at both locations: 123 bills in
// the grid, the money per account, the quantities per product. "Print 80MM" makes the receipt
// and the roll, "Print PDF" with a font size typed opens the A4 print in the preview, the grid's
// workbook is written, and Esc goes back to the reports.
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/main_window.h"
#include "app/modules/dsr/controllers/dsr_controller.h"
#include "app/modules/dsr/views/dsr_view.h"
#include "app/modules/dsr/views/print_options_view.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/routes/app_navigator.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;

class TestE2eDsr : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aMonthOfSales();

private:
    void started() override { e2e::activate(m_window.get()); }
    template<typename W>
    W *shown() const
    {
        return e2e::visibleIn<W>(m_window.get());
    }
    QStringList queriesTo(const QString &path)
    {
        QStringList out;
        for (const DemoServerProcess::Request &r : m_server.requests())
            if (r.path == path)
                out.append(r.query);
        return out;
    }
};

void TestE2eDsr::aMonthOfSales()
{
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Reports"_s), qPrintable(trail()));
    ReportsButton *tile = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (ReportsButton *b : m_window->findChildren<ReportsButton *>())
                if (b->isVisible() && b->report().name == u"Daily Sales")
                    tile = b;
            return tile != nullptr;
        }(),
        qPrintable(trail()), stepWaitMs);
    heldClick(tile);
    DsrView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, shown<DsrView>()), qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<DsrController>();
    QVERIFY(c);
    // Opening asks nothing.
    QTest::qWait(300);
    QCOMPARE(queriesTo(u"reports/sales"_s).size(), 0);

    QVERIFY(clickAction(page, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *period = panel->findChild<DateFilterDropDown *>();
    QVERIFY(period);
    QVERIFY2(chooseIn(period, u"Custom"_s), qPrintable(trail()));
    DateRangeDialog *range = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(range, e2e::visibleAnywhere<DateRangeDialog>()), stepWaitMs);
    typeOverField(range->fromField(), u"01-10-2026"_s);
    typeOverField(range->toField(), u"31-10-2026"_s);
    QTRY_VERIFY_WITH_TIMEOUT(range->okButton()->isEnabled(), stepWaitMs);
    heldClick(range->okButton());
    QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), u"01-10-2026"_s, stepWaitMs);
    heldClick(panel->filterButton());
    QTRY_VERIFY2_WITH_TIMEOUT(!queriesTo(u"reports/sales"_s).isEmpty(), qPrintable(trail()),
                              stepWaitMs);
    const QString query = queriesTo(u"reports/sales"_s).last();
    QVERIFY2(query.startsWith(u"from=01-10-2026&to=31-10-2026&customer=&type=All&staff="_s),
             qPrintable(query));
    QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && c->current().sales.size() >= 123, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->table() && page->table()->state().totalRows() >= 123,
                             stepWaitMs);
    QVERIFY(!c->current().accountWise.isEmpty());
    QVERIFY(!c->current().itemWise.items.isEmpty());
    // The bill without a product's line is told once.
    QVERIFY(m_toasts->texts().contains(DsrController::lineWithoutProductText.toString()));
    screenshot(u"e2e_dsr_1366x768"_s);

    // The 80 mm outputs, caught before the printers.
    QByteArray escPos;
    QByteArray roll;
    page->sendToPrinters = [&](QByteArray e, QByteArray p) {
        escPos = e;
        roll = p;
    };
    QVERIFY(clickAction(page, u"Print 80MM"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!roll.isEmpty(), stepWaitMs);
    QVERIFY(escPos.startsWith("\x1b@"));
    QVERIFY(escPos.endsWith("\x1dV0"));
    QVERIFY(roll.startsWith("%PDF"));

    // The grid's workbook.
    QTemporaryDir folder;
    QString written;
    page->exportHelper.folder = folder.path();
    page->exportHelper.open = [&written](const QString &path) { written = path; };
    QVERIFY(clickAction(page, u"Excel"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), stepWaitMs);
    QVERIFY(QFileInfo(written).fileName().endsWith(u"-Reports-Sale Report.xlsx"_s));

    // The A4 print at a typed font size, in the preview.
    QVERIFY(clickAction(page, u"Print PDF"_s));
    PrintOptionsView *options = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(options, e2e::visibleAnywhere<PrintOptionsView>()), stepWaitMs);
    heldClick(options->fontSizeField());
    typeOverField(options->fontSizeField(), u"8.5"_s);
    auto *print = options->findChild<SideDialogueWrapper *>()->saveButton();
    QVERIFY(print);
    heldClick(print);
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, shown<PdfPreviewCommon>()), qPrintable(trail()),
                              stepWaitMs);
    QVERIFY(preview->pdfData().startsWith("%PDF"));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<DsrView>() == page, stepWaitMs);

    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<ReportsLandingPageView>(), stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eDsr)
#include "tst_e2e_dsr.moc"
