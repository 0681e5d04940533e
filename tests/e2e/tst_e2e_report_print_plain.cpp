// The A4 sales report of a business that has no GSTIN and no logo, at a location without a
// contact number, printed through the whole program against the demo server: the stall's owner
// signs in on a login of their own, opens Reports → "Sales Reports" → "Sales Report", picks
// 20 November 2026 in the filter panel, and prints from "Print PDF". The document reads the
// stall's name and address, "Ph: +" with nothing after it, no "GST/UIN:" and no picture; Esc
// comes back to the report.
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/main_window.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/modules/sales_report/views/print_options_view.h"
#include "app/modules/sales_report/views/sales_report_view.h"
#include "app/routes/app_navigator.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/pdf_reading.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;

class TestE2eReportPrintPlain : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aPlainBusinessPrintsWithoutGstinLogoOrPhone();

private:
    DemoServerProcess::SavedUser signedInUser() const override
    {
        return {u"919876500001"_s, u"Meera Menon"_s, u"Thrissur Spice Stall"_s};
    }
    void started() override { e2e::activate(m_window.get()); }
};

void TestE2eReportPrintPlain::aPlainBusinessPrintsWithoutGstinLogoOrPhone()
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
    QTRY_VERIFY_WITH_TIMEOUT(c->report() && !c->isLoading(), stepWaitMs);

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
    typeOverField(range->fromField(), u"20-11-2026"_s);
    heldClick(range->toField());
    typeOverField(range->toField(), u"20-11-2026"_s);
    QTRY_VERIFY_WITH_TIMEOUT(range->okButton()->isEnabled(), stepWaitMs);
    heldClick(range->okButton());
    QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), u"20-11-2026"_s, stepWaitMs);
    heldClick(panel->filterButton());
    // The stall's day: twelve sales and a return.
    QTRY_VERIFY2_WITH_TIMEOUT(!c->isLoading() && c->report() && c->report()->documents.size() == 13,
                              qPrintable(trail()), stepWaitMs);

    QVERIFY(clickAction(page, u"Print PDF"_s));
    sales_report::PrintOptionsView *options = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(options, e2e::visibleAnywhere<sales_report::PrintOptionsView>()),
                             stepWaitMs);
    heldClick(options->findChild<SideDialogueWrapper *>()->saveButton());
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, e2e::visibleIn<PdfPreviewCommon>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(preview->pdfData().startsWith("%PDF"));

    QTemporaryDir dir;
    const QString path = pdf_reading::saved(preview->pdfData(), dir, u"plain.pdf"_s);
    const outside_readers::Run text =
        outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    QVERIFY2(text.ok, qPrintable(text.error));
    const QString shown = QString::fromUtf8(text.out);
    QVERIFY2(shown.contains(u"Round North Stall"_s), qPrintable(shown));
    QVERIFY2(shown.contains(u"Swaraj Round North"_s), qPrintable(shown));
    QVERIFY2(!shown.contains(u"GST/UIN"_s), qPrintable(shown));
    // "Ph: +" stands alone on its line: no number of another location or of the business.
    static const QRegularExpression phone(u"Ph: \\+[^\\n]*\\d"_s);
    QVERIFY2(shown.contains(u"Ph: +"_s) && !phone.match(shown).hasMatch(), qPrintable(shown));
    // Every sale of the day in the invoice tables; the return only in its own totals block.
    static const QRegularExpression invoice(u"\\bT[SR]-\\d{3}\\b"_s);
    QSet<QString> invoices;
    for (auto it = invoice.globalMatch(shown); it.hasNext();)
        invoices.insert(it.next().captured(0));
    QCOMPARE(invoices.size(), 12);
    QVERIFY(!invoices.contains(u"TR-020"_s));
    QVERIFY2(shown.contains(u"Sales Return"_s), qPrintable(shown));
    // No logo: the document holds no picture.
    const outside_readers::Run images = outside_readers::run(u"pdfimages"_s, {u"-list"_s, path});
    QVERIFY2(images.ok, qPrintable(images.error));
    const QStringList listed = QString::fromUtf8(images.out).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 2); // the list's two heading lines, no image rows

    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<SalesReportView>(m_window.get()) == page, stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eReportPrintPlain)
#include "app/widgets/buttons/filter_button.h"
#include "tst_e2e_report_print_plain.moc"
