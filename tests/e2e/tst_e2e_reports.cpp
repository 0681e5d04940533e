// The accounts reports in the whole program against the demo server, driven as a user does:
// Reports → "Day Book" lists today's entries of the location; a filter typed narrows them, a
// header click sorts them, "This Month" picked in the panel and "Filter" asks again, a voucher
// number opens its document, Esc comes back. Reports → "Other Reports" → "Total Payable" lists
// the suppliers owed, the switch shows their bills, "View Bill" opens the purchase. Reports →
// "DSEP Report" shows the day's summary and its payment accounts. Reports → "Trial Balance"
// shows the year's groups, which balance; "Yesterday" in the panel asks again to yesterday and
// the "Expanded View" switch lists the accounts; "Print PDF" opens the A4 print.
#include "app/core/container.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/main_window.h"
#include "app/modules/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/balance_sheet/views/balance_sheet_view.h"
#include "app/modules/day_book/controllers/day_book_controller.h"
#include "app/modules/day_book/views/day_book_view.h"
#include "app/modules/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/dsep_report/views/dsep_report_view.h"
#include "app/modules/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/profit_loss_2/views/profit_loss_2_view.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/modules/total_payable/controllers/total_payable_controller.h"
#include "app/modules/total_payable/views/total_payable_view.h"
#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/modules/trial_balance/views/trial_balance_view.h"
#include "app/routes/app_navigator.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/statement_table.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;

namespace {

int fieldColumn(const DataGrid *grid, const QString &field)
{
    return grid->model()->columnOf(field);
}

QString cellText(const DataGrid *grid, int row, const QString &field)
{
    return grid->model()->index(row, fieldColumn(grid, field)).data().toString();
}

} // namespace

class TestE2eReports : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void dayBookFromTheReports();
    void payablesAndTheirBills();
    void dsepReport();
    void trialBalance();
    void balanceSheet();
    void profitAndLoss();

private:
    void started() override { e2e::activate(m_window.get()); }
    template<typename W>
    W *shown() const
    {
        return e2e::visibleIn<W>(m_window.get());
    }
    // Reports, then the tile of that name (in the group of that title first).
    bool openTile(const QString &group, const QString &tile)
    {
        if (!e2e::clickMenu(m_window.get(), u"Reports"_s))
            return false;
        if (!QTest::qWaitFor([this] { return shown<ReportsLandingPageView>() != nullptr; },
                             stepWaitMs))
            return false;
        if (!group.isEmpty()) {
            QAbstractButton *label = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        for (auto *b : m_window->findChildren<QAbstractButton *>())
                            if (b->isVisible() && b->text() == group)
                                label = b;
                        return label != nullptr;
                    },
                    stepWaitMs))
                return false;
            heldClick(label);
        }
        ReportsButton *button = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    for (ReportsButton *b : m_window->findChildren<ReportsButton *>())
                        if (b->isVisible() && b->report().name == tile)
                            button = b;
                    return button != nullptr;
                },
                stepWaitMs))
            return false;
        heldClick(button);
        return true;
    }
    QStringList queriesTo(const QString &path)
    {
        QStringList out;
        for (const DemoServerProcess::Request &r : m_server.requests())
            if (r.path == path)
                out.append(r.query);
        return out;
    }
    void backToTheMenu()
    {
        QTest::keyClick(navigator(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(shown<ReportsLandingPageView>(), stepWaitMs);
        QTest::keyClick(navigator(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    }
};

void TestE2eReports::dayBookFromTheReports()
{
    const qsizetype before = queriesTo(u"reports/v2/day-book"_s).size();
    QVERIFY2(openTile(u"Accounts Reports"_s, u"Day Book"_s), qPrintable(trail()));
    DayBookLargescreenView *book = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(book, shown<DayBookLargescreenView>()), qPrintable(trail()),
                              stepWaitMs);
    auto *c = Container::find<DayBookController>();
    QVERIFY(c);
    DataGrid *grid = book->table();
    QTRY_VERIFY2_WITH_TIMEOUT(c->dayBookItems.hasLoaded() && grid->state().totalRows() >= 30,
                              qPrintable(trail()), stepWaitMs);
    const QStringList asked = queriesTo(u"reports/v2/day-book"_s);
    QCOMPARE(asked.size(), before + 1);
    const QString today = DatePeriod::text(QDate::currentDate());
    QVERIFY2(asked.last().startsWith(u"from=%1&to=%1&location="_s.arg(today)),
             qPrintable(asked.last()));
    screenshot(u"e2e_day_book_1366x768"_s);

    // A filter typed into the voucher number's field narrows the entries here.
    GridFilterField *field = grid->view()->filterHeader()->field(fieldColumn(grid, u"voucherNo"_s));
    QVERIFY(field);
    typeOverField(field->lineEdit(), u"DB-00"_s);
    QTRY_COMPARE_WITH_TIMEOUT(grid->state().totalRows(), 9, stepWaitMs);
    QCOMPARE(queriesTo(u"reports/v2/day-book"_s).size(), before + 1);

    // A click on the voucher number's title sorts them, the last first on the second click.
    QHeaderView *header = grid->view()->horizontalHeader();
    const int column = fieldColumn(grid, u"voucherNo"_s);
    const QPoint title(header->sectionViewportPosition(column) + 20, header->height() / 4);
    heldClick(header->viewport(), title);
    QTRY_COMPARE_WITH_TIMEOUT(cellText(grid, 0, u"voucherNo"_s), u"DB-001"_s, stepWaitMs);
    heldClick(header->viewport(), title);
    QTRY_COMPARE_WITH_TIMEOUT(cellText(grid, 0, u"voucherNo"_s), u"DB-009"_s, stepWaitMs);

    // "This Month" in the panel, then "Filter": the month is asked for.
    QVERIFY(clickAction(book, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *editor = panel->findChild<PeriodEditor *>();
    QVERIFY(editor);
    QVERIFY2(chooseIn(editor->chooser(), u"This Month"_s), qPrintable(trail()));
    heldClick(panel->filterButton());
    const QDate now = QDate::currentDate();
    const QString month = DatePeriod::text(QDate(now.year(), now.month(), 1));
    QTRY_VERIFY2_WITH_TIMEOUT(
        queriesTo(u"reports/v2/day-book"_s).last().startsWith(u"from="_s + month + u"&to="_s),
        qPrintable(queriesTo(u"reports/v2/day-book"_s).join(u" | "_s)), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!c->dayBookItems.isLoading() && grid->model()->rowCount() > 0,
                             stepWaitMs);

    // The first entry's number opens its document; Esc comes back to the day book.
    typeOverField(grid->view()->filterHeader()->field(column)->lineEdit(), u"DB-002"_s);
    QTRY_COMPARE_WITH_TIMEOUT(grid->state().totalRows(), 1, stepWaitMs);
    const QString type = cellText(grid, 0, u"type"_s);
    const QRect cell = grid->view()->visualRect(grid->model()->index(0, column));
    heldClick(grid->view()->viewport(), QPoint(cell.left() + 14, cell.center().y()));
    QTRY_VERIFY2_WITH_TIMEOUT(navigator()->currentRoute() != u"/day-book"_s,
                              qPrintable(type + u" " + trail()), stepWaitMs);
    QVERIFY2(navigator()->currentRoute() == u"/voucher-details"_s ||
                 navigator()->currentRoute() == u"/sale-detail"_s ||
                 navigator()->currentRoute() == u"/purchase-detail"_s,
             qPrintable(navigator()->currentRoute() + u" for " + type));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<DayBookLargescreenView>() == book, stepWaitMs);
    backToTheMenu();
}

void TestE2eReports::payablesAndTheirBills()
{
    QVERIFY2(openTile(u"Other Reports"_s, u"Total Payable"_s), qPrintable(trail()));
    TotalPayableView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, shown<TotalPayableView>()), qPrintable(trail()),
                              stepWaitMs);
    PayablesReportController *c = page->reportController();
    QTRY_VERIFY2_WITH_TIMEOUT(c->accounts.hasLoaded() && c->bills.hasLoaded() &&
                                  page->accountTable()->state().totalRows() >= 5,
                              qPrintable(trail()), stepWaitMs);
    const QStringList accounts = queriesTo(u"accounts"_s);
    QVERIFY2(accounts.last().startsWith(u"payable=1&location="_s), qPrintable(accounts.last()));
    screenshot(u"e2e_total_payable_1366x768"_s);

    // The switch's second segment: the bills; this year's to see the stored purchase too.
    SegmentedControlWithActions *views = page->viewSwitch();
    heldClick(views, views->segmentRect(1).center());
    QTRY_VERIFY_WITH_TIMEOUT(page->billTable()->isVisible(), stepWaitMs);
    c->period = DatePeriod::Range{QDate(2026, 4, 1), QDate(2027, 3, 31)};
    QVERIFY(clickAction(page, u"Refresh"_s));
    DataGrid *bills = page->billTable();
    int row = -1;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (int r = 0; r < bills->model()->rowCount(); ++r)
                if (cellText(bills, r, u"billNo"_s) == u"PUR-0001")
                    row = r;
            return row >= 0;
        }(),
        qPrintable(trail()), stepWaitMs);
    QVERIFY(queriesTo(u"reports/payable"_s).last().startsWith(u"from=01-04-2026&to=31-03-2027"_s));
    const QRect link =
        bills->view()->visualRect(bills->model()->index(row, fieldColumn(bills, u"actions"_s)));
    bills->view()->scrollTo(bills->model()->index(row, fieldColumn(bills, u"actions"_s)));
    const QRect shownLink =
        bills->view()->visualRect(bills->model()->index(row, fieldColumn(bills, u"actions"_s)));
    Q_UNUSED(link);
    heldClick(bills->view()->viewport(), shownLink.center());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/purchase-detail"_s, stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<TotalPayableView>() == page, stepWaitMs);
    backToTheMenu();
}

void TestE2eReports::dsepReport()
{
    QVERIFY2(openTile(u"Accounts Reports"_s, u"DSEP Report"_s), qPrintable(trail()));
    DsepReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, shown<DsepReportView>()), qPrintable(trail()),
                              stepWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(page->primaryTable()->state().totalRows() > 0 &&
                                  page->paymentAccountsTable()->state().totalRows() >= 2,
                              qPrintable(trail()), stepWaitMs);
    const QString today = DatePeriod::text(QDate::currentDate());
    QVERIFY(
        queriesTo(u"reports/v2/dsep"_s).last().startsWith(u"from=%1&to=%1&location="_s.arg(today)));
    screenshot(u"e2e_dsep_report_1366x768"_s);
    backToTheMenu();
}

void TestE2eReports::trialBalance()
{
    QVERIFY2(openTile(u"Accounts Reports"_s, u"Trial Balance"_s), qPrintable(trail()));
    TrialBalanceView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, shown<TrialBalanceView>()), qPrintable(trail()),
                              stepWaitMs);
    auto *c = Container::find<TrialBalanceController>();
    QVERIFY(c);
    QTRY_VERIFY2_WITH_TIMEOUT(c->groups.hasLoaded() && page->table()->rows().size() > 2,
                              qPrintable(trail()), stepWaitMs);
    QVERIFY2(queriesTo(u"reports/v2/trial-balance/v3"_s).last().startsWith(u"location="_s),
             qPrintable(queriesTo(u"reports/v2/trial-balance/v3"_s).last()));
    // The demo's books are kept by double entry: the two totals agree.
    const StatementRow total = page->table()->rows().last();
    QCOMPARE(total.cells.at(0), u"Total"_s);
    QCOMPARE(total.cells.at(1), total.cells.at(2));

    QVERIFY(clickAction(page, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *period = panel->findChild<DateFilterDropDown *>();
    QVERIFY(period);
    QVERIFY2(chooseIn(period, u"Yesterday"_s), qPrintable(trail()));
    heldClick(panel->filterButton());
    const QString yesterday = DatePeriod::text(QDate::currentDate().addDays(-1));
    QTRY_VERIFY2_WITH_TIMEOUT(
        queriesTo(u"reports/v2/trial-balance/v3"_s).last().endsWith(u"&to="_s + yesterday),
        qPrintable(queriesTo(u"reports/v2/trial-balance/v3"_s).join(u" | "_s)), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!c->groups.isLoading(), stepWaitMs);

    const qsizetype collapsed = page->table()->rows().size();
    heldClick(page->expandedSwitch()->switchFace());
    QTRY_VERIFY_WITH_TIMEOUT(page->table()->rows().size() > collapsed, stepWaitMs);
    screenshot(u"e2e_trial_balance_1366x768"_s);

    // "Print PDF" opens the A4 print in the preview; Esc comes back to the table.
    QVERIFY(clickAction(page, u"Print PDF"_s));
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, shown<PdfPreviewCommon>()), qPrintable(trail()),
                              stepWaitMs);
    QVERIFY(preview->pdfData().startsWith("%PDF"));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<TrialBalanceView>() == page, stepWaitMs);
    backToTheMenu();
}

void TestE2eReports::balanceSheet()
{
    QVERIFY2(openTile(u"Accounts Reports"_s, u"Balance Sheet"_s), qPrintable(trail()));
    BalanceSheetView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, shown<BalanceSheetView>()), qPrintable(trail()),
                              stepWaitMs);
    auto *c = Container::find<BalanceSheetController>();
    QVERIFY(c);
    QTRY_VERIFY2_WITH_TIMEOUT(c->groups.hasLoaded() && !page->liabilitiesTable()->rows().isEmpty(),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(queriesTo(u"reports/v2/balance-sheet/v3"_s).last().startsWith(u"location="_s));
    // The demo's books balance, the period's profit carried on the liabilities side.
    QCOMPARE(page->totalLiabilitiesText(), page->totalAssetsText());

    QVERIFY(clickAction(page, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *period = panel->findChild<DateFilterDropDown *>();
    QVERIFY(period);
    QVERIFY2(chooseIn(period, u"Yesterday"_s), qPrintable(trail()));
    heldClick(panel->filterButton());
    const QString yesterday = DatePeriod::text(QDate::currentDate().addDays(-1));
    QTRY_VERIFY2_WITH_TIMEOUT(
        queriesTo(u"reports/v2/balance-sheet/v3"_s).last().endsWith(u"&to="_s + yesterday),
        qPrintable(queriesTo(u"reports/v2/balance-sheet/v3"_s).join(u" | "_s)), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!c->groups.isLoading(), stepWaitMs);
    QCOMPARE(page->totalLiabilitiesText(), page->totalAssetsText());

    const qsizetype collapsed = page->assetsTable()->rows().size();
    heldClick(page->expandedSwitch()->switchFace());
    QTRY_VERIFY_WITH_TIMEOUT(page->assetsTable()->rows().size() > collapsed, stepWaitMs);
    screenshot(u"e2e_balance_sheet_1366x768"_s);

    QVERIFY(clickAction(page, u"Print PDF"_s));
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, shown<PdfPreviewCommon>()), qPrintable(trail()),
                              stepWaitMs);
    QVERIFY(preview->pdfData().startsWith("%PDF"));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<BalanceSheetView>() == page, stepWaitMs);
    backToTheMenu();
}

void TestE2eReports::profitAndLoss()
{
    QVERIFY2(openTile(u"Accounts Reports"_s, u"P & L V2"_s), qPrintable(trail()));
    ProfitLoss2View *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, shown<ProfitLoss2View>()), qPrintable(trail()),
                              stepWaitMs);
    auto *c = Container::find<ProfitLoss2Controller>();
    QVERIFY(c);
    QTRY_VERIFY2_WITH_TIMEOUT(c->profitLossReport.hasLoaded(), qPrintable(trail()), stepWaitMs);
    QVERIFY2(queriesTo(u"reports/pl"_s).last().startsWith(u"from="_s),
             qPrintable(queriesTo(u"reports/pl"_s).last()));

    // A period writes both ends; Reset empties them and loads at once.
    QVERIFY(clickAction(page, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *period = panel->findChild<DateFilterDropDown *>();
    QVERIFY(period);
    QVERIFY2(chooseIn(period, u"Yesterday"_s), qPrintable(trail()));
    heldClick(panel->filterButton());
    const QString yesterday = DatePeriod::text(QDate::currentDate().addDays(-1));
    QTRY_VERIFY2_WITH_TIMEOUT(
        queriesTo(u"reports/pl"_s).last().startsWith(u"from=%1&to=%1&location="_s.arg(yesterday)),
        qPrintable(queriesTo(u"reports/pl"_s).join(u" | "_s)), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!c->profitLossReport.isLoading(), stepWaitMs);
    QVERIFY(clickAction(page, u"Filter"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    heldClick(panel->resetButton());
    QTRY_VERIFY2_WITH_TIMEOUT(
        queriesTo(u"reports/pl"_s).last().startsWith(u"from=&to=&location="_s),
        qPrintable(queriesTo(u"reports/pl"_s).join(u" | "_s)), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!c->profitLossReport.isLoading(), stepWaitMs);

    // Both locations ticked in the picker: the next load asks for the two ids, in that order.
    QVERIFY(clickAction(page, u"Filter"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    auto *chips = panel->findChild<SelectionChips *>();
    QVERIFY(chips);
    heldClick(chips->button());
    MultiSelect *picker = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(picker, e2e::visibleAnywhere<MultiSelect>()), stepWaitMs);
    const QString selected = c->locationIds();
    for (QCheckBox *box : picker->findChildren<QCheckBox *>())
        if (!box->isChecked())
            heldClick(box, QPoint(10, box->height() / 2));
    heldClick(picker->submitButton());
    QTRY_VERIFY_WITH_TIMEOUT(c->selectedLocations().size() > 1, stepWaitMs);
    heldClick(panel->filterButton());
    QTRY_VERIFY2_WITH_TIMEOUT(queriesTo(u"reports/pl"_s)
                                  .last()
                                  .startsWith(u"from=&to=&location=%1%2"_s.arg(selected, u"%2C"_s)),
                              qPrintable(queriesTo(u"reports/pl"_s).join(u" | "_s)), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!c->profitLossReport.isLoading(), stepWaitMs);
    screenshot(u"e2e_profit_loss_1366x768"_s);

    // An account's name opens its ledger; Esc comes back to the statement.
    StatementTable *expenses = page->sectionTables().at(1);
    QTRY_VERIFY_WITH_TIMEOUT(expenses->rows().size() > 2, stepWaitMs);
    const QRect name = expenses->visualRect(expenses->model()->index(1, 0));
    expenses->scrollTo(expenses->model()->index(1, 0));
    heldClick(expenses->viewport(), name.center());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/ledger"_s, stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<ProfitLoss2View>() == page, stepWaitMs);

    QVERIFY(clickAction(page, u"Print PDF"_s));
    PdfPreviewCommon *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, shown<PdfPreviewCommon>()), qPrintable(trail()),
                              stepWaitMs);
    QVERIFY(preview->pdfData().startsWith("%PDF"));
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(shown<ProfitLoss2View>() == page, stepWaitMs);
    backToTheMenu();
}

ORVANE_TEST_MAIN(TestE2eReports)
#include "tst_e2e_reports.moc"
