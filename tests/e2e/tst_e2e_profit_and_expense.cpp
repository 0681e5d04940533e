// The sales profit report (V2) and the expense report in the whole program against the demo
// server, driven as a user does. Reports → "Sales Reports" → "Sales Profit V2", then the filter
// panel's "Custom" period 10-09-2025 typed in and "Filter": the day's forty-five bills in pages
// of 20, 20 and 5, "Next Page" staying on the last; the bill without staff reads "Staff: N/A",
// 2.5 units read "2.50", an item's name opens its product, Esc comes back. Reports → "Expense
// Reports" → "Expense" asks nothing; 15-09-2026 typed in the panel and "Filter" lists the day's
// three expense vouchers, their accounts joined, and the workbook's "Total:" sums them. The
// GSTR-3B and GSTR-2 screens, opened by route name, ask for today and show their notice.
#include "app/core/container.h"
#include "app/data/api/session_location.h"
#include "app/main_window.h"
#include "app/modules/expense_report/controllers/expense_report_controller.h"
#include "app/modules/expense_report/views/expense_report_view.h"
#include "app/modules/gstr3b_report/controllers/gst_summary_report_controller.h"
#include "app/modules/gstr3b_report/views/gst_summary_report_view.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"
#include "app/modules/sales_profit_report/views/sales_profit_report_view.h"
#include "app/modules/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"
#include "app/modules/sales_profit_report_old/views/sales_profit_report_old_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/picker/search_picker.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;

class TestE2eProfitAndExpense : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void salesProfitOfOneDay();
    void expenses();
    void gstSummaryByRouteName();
    void gstr3bOfAMonth();
    void olderSalesProfitByRouteName();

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
    // Reports → `group` → `tile`.
    bool openTile(const QString &group, const QString &tile)
    {
        if (!e2e::clickMenu(m_window.get(), u"Reports"_s))
            return false;
        ReportsLargeScreenView *landing = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    return found(landing, e2e::visibleIn<ReportsLargeScreenView>(m_window.get()));
                },
                stepWaitMs))
            return false;
        for (QAbstractButton *label : landing->groupLabels())
            if (label->text() == group)
                heldClick(label);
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
    // "Filter" on the page, `day` typed as both ends of a custom period, then the panel's
    // "Filter".
    void filterDay(ScreenBase *page, ReportFrameController *c, const QString &day)
    {
        QVERIFY(clickAction(page, u"Filter"_s));
        FilterSideDialogueWrapper *panel = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                                 stepWaitMs);
        typeDay(panel, c, day);
        heldClick(panel->filterButton());
    }
    // "Custom" in the period of `filters` (a panel, or a filter box kept on the page), `day`
    // typed as both ends.
    void typeDay(QWidget *filters, ReportFrameController *c, const QString &day)
    {
        auto *period = filters->findChild<DateFilterDropDown *>();
        QVERIFY(period);
        QVERIFY2(chooseIn(period, u"Custom"_s), qPrintable(trail()));
        DateRangeDialog *range = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(range, e2e::visibleAnywhere<DateRangeDialog>()), stepWaitMs);
        heldClick(range->fromField());
        typeOverField(range->fromField(), day);
        heldClick(range->toField());
        typeOverField(range->toField(), day);
        QTRY_VERIFY_WITH_TIMEOUT(range->okButton()->isEnabled(), stepWaitMs);
        heldClick(range->okButton());
        QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), day, stepWaitMs);
    }
    static QList<QWidget *> shownRows(QWidget *bills)
    {
        QList<QWidget *> rows;
        for (QWidget *w : bills->findChildren<QWidget *>(u"billRow"_s))
            if (!w->isHidden())
                rows.append(w);
        return rows;
    }
};

void TestE2eProfitAndExpense::salesProfitOfOneDay()
{
    QVERIFY2(openTile(u"Sales Reports"_s, u"Sales Profit V2"_s), qPrintable(trail()));
    SalesProfitReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<SalesProfitReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<SalesProfitReportController>();
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(!c->report.isLoading() &&
                                 !queriesTo(u"reports/v2/sales-profit-loss"_s).isEmpty(),
                             stepWaitMs);
    filterDay(page, c, u"10-09-2025"_s);
    QTRY_VERIFY_WITH_TIMEOUT(queriesTo(u"reports/v2/sales-profit-loss"_s).size() == 2 &&
                                 !c->report.isLoading(),
                             stepWaitMs);
    QCOMPARE(queriesTo(u"reports/v2/sales-profit-loss"_s).last(),
             u"from=10-09-2025&to=10-09-2025&item=null&customer=&type=Sales&categories=&"
             "location=%1&paymentAccounts="_s.arg(api::selectedLocationId()));
    QCOMPARE(c->report().billWise.size(), 45);
    QTRY_COMPARE_WITH_TIMEOUT(shownRows(page->bills()).size(), 20, stepWaitMs);
    const auto missing = [page] {
        return look_test::missingFrom(page->bills(),
                                      {u"#SPF-0001"_s, u"Staff: N/A"_s, u"Staff: Suresh Pillai"_s,
                                       u"2.50"_s, u"Turmeric Powder Loose"_s},
                                      {});
    };
    QTRY_VERIFY2_WITH_TIMEOUT(missing().isEmpty(), qPrintable(missing()), stepWaitMs);
    screenshot(u"e2e_sales_profit_day_1366x768"_s);

    QPushButton *next = nullptr;
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (b->text() == u"Next Page"_s)
            next = b;
    QVERIFY(next);
    QList<int> sizes;
    for (const QString &shown : {u"2"_s, u"3"_s, u"3"_s}) {
        heldClick(next);
        QTRY_COMPARE_WITH_TIMEOUT(page->pageText()->text(), shown, stepWaitMs);
        sizes.append(int(shownRows(page->bills()).size()));
    }
    QCOMPARE(sizes, (QList<int>{20, 5, 5}));
    QCOMPARE(c->salesPaginated().first().voucherNo, u"SPF-0041"_s);

    // An item's name opens its product; Esc comes back to the same page of bills.
    LinkText *item = nullptr;
    for (LinkText *link : page->bills()->findChildren<LinkText *>(u"itemName"_s))
        if (link->isVisible() && !link->text().isEmpty() && !item)
            item = link;
    QVERIFY(item);
    heldClick(item);
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() == u"/product-detail"_s, qPrintable(trail()),
                              stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<SalesProfitReportView>(m_window.get()) == page,
                             stepWaitMs);
    QCOMPARE(page->pageText()->text(), u"3"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

void TestE2eProfitAndExpense::expenses()
{
    QVERIFY2(openTile(u"Expense Reports"_s, u"Expense"_s), qPrintable(trail()));
    ExpenseReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<ExpenseReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<ExpenseReportController>();
    QVERIFY(c);
    QTest::qWait(300);
    QVERIFY(queriesTo(u"reports/expenses"_s).isEmpty());
    filterDay(page, c, u"15-09-2026"_s);
    QTRY_VERIFY_WITH_TIMEOUT(
        !queriesTo(u"reports/expenses"_s).isEmpty() && !c->expenses.isLoading(), stepWaitMs);
    QCOMPARE(queriesTo(u"reports/expenses"_s).last(), u"from=15-09-2026&to=15-09-2026"_s);
    DataGrid *grid = page->table();
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 3, stepWaitMs);
    const auto cell = [grid](int row, const QString &field) {
        return grid->model()->text(row, grid->model()->columnOf(field));
    };
    QStringList rows;
    for (int row = 0; row < 3; ++row)
        rows.append(QStringList{cell(row, u"voucherNo"_s), cell(row, u"type"_s),
                                cell(row, u"drAccount"_s), cell(row, u"crAccount"_s),
                                cell(row, u"narration"_s)}
                        .join(u'|'));
    QCOMPARE(rows, (QStringList{u"PV/001|PAYMENT|Shop Rent|Cash|Shop rent for September"_s,
                                u"PV/002|PAYMENT|Freight Inward|Cash|N/A"_s,
                                u"PV/003|PAYMENT|Shop Rent, Freight Inward|Federal Bank Current "
                                "A/c, Cash|Rent and freight"_s}));
    screenshot(u"e2e_expense_report_1366x768"_s);

    QTemporaryDir folder;
    page->exportTarget.folder = folder.path();
    page->exportTarget.open = [](const QString &) {};
    QVERIFY(clickAction(page, u"Excel"_s));
    QString path;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(path =
              [&] {
                  const QStringList files =
                      QDir(folder.path()).entryList({u"*.xlsx"_s}, QDir::Files);
                  return files.isEmpty() ? QString() : folder.filePath(files.first());
              }())
             .isEmpty(),
        stepWaitMs);
    QVERIFY2(path.endsWith(u"-Reports-Expense Report.xlsx"_s), qPrintable(path));
    QTest::qWait(300);
    const outside_readers::Run read = outside_readers::openpyxl(path);
    if (!read.missing) {
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s), QStringList{u"2750.5"_s});
    }
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

// The GSTR-3B and GSTR-2 screens have no menu entry: opened by their route names, each asks for
// today's sales and returns at the location; the GSTR-2 says its summary is not available yet.
// Esc goes back.
void TestE2eProfitAndExpense::gstSummaryByRouteName()
{
    QVERIFY(e2e::clickMenu(m_window.get(), u"Reports"_s));
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
    const QString today = QDate::currentDate().toString(u"dd-MM-yyyy"_s);
    const QString asked = u"from=%1&to=%1&customer=&type=All&categories=&location=%2&"
                          "paymentAccounts="_s.arg(today, api::selectedLocationId());
    for (const QString &title : {u"GSTR 3B Report"_s, u"GSTR 2 Report"_s}) {
        const qsizetype before = queriesTo(u"reports/sales"_s).size();
        if (title == u"GSTR 3B Report"_s)
            PageStack::push(routes::gstr3bReport);
        else
            PageStack::push(routes::gstr2Report);
        GstSummaryReportView *page = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<GstSummaryReportView>(m_window.get())),
                                  qPrintable(trail()), stepWaitMs);
        QCOMPARE(page->title(), title);
        QTRY_COMPARE_WITH_TIMEOUT(queriesTo(u"reports/sales"_s).size(), before + 1, stepWaitMs);
        QCOMPARE(queriesTo(u"reports/sales"_s).last(), asked);
        if (title == u"GSTR 2 Report"_s) {
            QTRY_VERIFY_WITH_TIMEOUT(page->notice()->isVisible(), stepWaitMs);
            QCOMPARE(page->notice()->text(), u"The GSTR 2 summary is not available yet"_s);
        } else {
            QVERIFY(!page->notice());
        }
        QTest::keyClick(navigator(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()),
                                 stepWaitMs);
    }
}

// The GSTR-3B of September at Kozhikode through the filter kept on the page: the period typed,
// then one party picked by typing; the lines of the GST sales with the return against them,
// their sums, the workbook's "Total:", Reset without asking, Esc back.
void TestE2eProfitAndExpense::gstr3bOfAMonth()
{
    QVERIFY(e2e::clickMenu(m_window.get(), u"Reports"_s));
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
    PageStack::push(routes::gstr3bReport);
    GstSummaryReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<GstSummaryReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<Gstr3bReportController>();
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(
        !queriesTo(u"reports/sales"_s).isEmpty() && !c->summaryLines.isLoading(), stepWaitMs);
    CustomFilterBox *box = page->filterBox();
    QVERIFY(box);
    heldClick(box->header());
    QTRY_VERIFY_WITH_TIMEOUT(box->isExpanded() && box->body()->isVisible(), stepWaitMs);
    auto *period = box->findChild<DateFilterDropDown *>();
    QVERIFY(period);
    QVERIFY2(chooseIn(period, u"Custom"_s), qPrintable(trail()));
    DateRangeDialog *range = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(range, e2e::visibleAnywhere<DateRangeDialog>()), stepWaitMs);
    heldClick(range->fromField());
    typeOverField(range->fromField(), u"01-09-2026"_s);
    heldClick(range->toField());
    typeOverField(range->toField(), u"30-09-2026"_s);
    QTRY_VERIFY_WITH_TIMEOUT(range->okButton()->isEnabled(), stepWaitMs);
    heldClick(range->okButton());
    QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), u"01-09-2026"_s, stepWaitMs);
    auto *filter = box->findChild<FilterButton *>();
    auto *reset = box->findChild<ResetButton *>();
    QVERIFY(filter && reset);
    qsizetype asked = queriesTo(u"reports/sales"_s).size();
    heldClick(filter);
    QTRY_VERIFY_WITH_TIMEOUT(
        queriesTo(u"reports/sales"_s).size() > asked && !c->summaryLines.isLoading(), stepWaitMs);
    QCOMPARE(queriesTo(u"reports/sales"_s).last(),
             u"from=01-09-2026&to=30-09-2026&customer=&type=All&categories=&location=%1&"
             "paymentAccounts="_s.arg(api::selectedLocationId()));
    DataGrid *grid = page->grid();
    const auto sum = [grid](const QString &field) {
        return grid::fieldSum(grid->state().rows(), field);
    };
    // Twelve item lines of the six GST sales and the return; the exempt sale counts nowhere.
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 12, stepWaitMs);
    QCOMPARE(sum(u"taxableAmount"_s), 226650.0);
    QCOMPARE(sum(u"igst"_s), 12400.0);
    QCOMPARE(sum(u"cgst"_s), 11881.5);
    QCOMPARE(sum(u"sgst"_s), 11881.5);
    QCOMPARE(sum(u"totalTaxAmount"_s), 36163.0);
    const int voucher = grid->model()->columnOf(u"voucherNo"_s);
    const int quantity = grid->model()->columnOf(u"qty"_s);
    QCOMPARE(grid->model()->text(11, voucher), u"GSR-008"_s);
    QCOMPARE(grid->model()->text(11, quantity), u"-1"_s);
    screenshot(u"e2e_gstr3b_report_1366x768"_s);

    SearchPickerBase *customer = e2e::pickerOf(box->findChild<CustomerDropDownSearch *>());
    QVERIFY(customer);
    heldClick(customer->lineEdit());
    QVERIFY2(e2e::pickByClick(customer, u"Malabar"_s, u"Malabar Systems"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(c->customer().has_value(), stepWaitMs);
    asked = queriesTo(u"reports/sales"_s).size();
    heldClick(filter);
    QTRY_VERIFY_WITH_TIMEOUT(
        queriesTo(u"reports/sales"_s).size() > asked && !c->summaryLines.isLoading(), stepWaitMs);
    QVERIFY2(queriesTo(u"reports/sales"_s)
                 .last()
                 .startsWith(u"from=01-09-2026&to=30-09-2026&customer=6650f501"_s),
             qPrintable(queriesTo(u"reports/sales"_s).last()));
    // GS-001, GS-007's two lines and the mouse it took back.
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 4, stepWaitMs);
    QCOMPARE(sum(u"taxableAmount"_s), 120300.0);
    QCOMPARE(sum(u"cgst"_s), 10803.0);

    QTemporaryDir folder;
    page->exportTarget.folder = folder.path();
    page->exportTarget.open = [](const QString &) {};
    QVERIFY(clickAction(page, u"Excel"_s));
    QString path;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(path =
              [&] {
                  const QStringList files =
                      QDir(folder.path()).entryList({u"*.xlsx"_s}, QDir::Files);
                  return files.isEmpty() ? QString() : folder.filePath(files.first());
              }())
             .isEmpty(),
        stepWaitMs);
    QVERIFY2(path.endsWith(u"-Reports-GSTR 3B Report.xlsx"_s), qPrintable(path));
    QTest::qWait(300);
    const outside_readers::Run read = outside_readers::openpyxl(path);
    if (!read.missing) {
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        // Quantity 4, taxable 120,300, CGST and SGST 10,803 each, no IGST, tax 21,606, final
        // 141,906.
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s),
                 (QStringList{u"0"_s, u"10803"_s, u"10803"_s, u"120300"_s, u"141906"_s, u"21606"_s,
                              u"4"_s}));
    }

    asked = queriesTo(u"reports/sales"_s).size();
    heldClick(reset);
    QTRY_VERIFY_WITH_TIMEOUT(!c->customer().has_value(), stepWaitMs);
    QCOMPARE(c->fromDate(), QDate::currentDate().toString(u"dd-MM-yyyy"_s));
    QTest::qWait(300);
    QCOMPARE(queriesTo(u"reports/sales"_s).size(), asked);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

// The older report (V1) has no menu entry either: opened by its route name it asks nothing;
// 10-09-2025 typed in the panel and "Filter" asks the day's sales. The return is left out, the
// line sold without a variation reads "N/A", and "Total Sales (inc)" is the bills' sum.
void TestE2eProfitAndExpense::olderSalesProfitByRouteName()
{
    QVERIFY(e2e::clickMenu(m_window.get(), u"Reports"_s));
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
    const qsizetype before = queriesTo(u"reports/sales"_s).size();
    PageStack::push(routes::salesProfitReportOld);
    SalesProfitReportOldView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<SalesProfitReportOldView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<SalesProfitReportOldController>();
    QVERIFY(c);
    QTest::qWait(300);
    QCOMPARE(queriesTo(u"reports/sales"_s).size(), before);
    // The large window's filter stays open above the bills.
    CustomFilterBox *box = page->filterBox();
    QVERIFY(box && box->isExpanded());
    typeDay(box, c, u"10-09-2025"_s);
    heldClick(box->findChild<FilterButton *>());
    QTRY_VERIFY_WITH_TIMEOUT(queriesTo(u"reports/sales"_s).size() == before + 1 &&
                                 !c->bills.isLoading() && c->bills.size() > 0,
                             stepWaitMs);
    QCOMPARE(queriesTo(u"reports/sales"_s).last(),
             u"from=10-09-2025&to=10-09-2025&customer=&type=Sales&categories=&location=%1&"
             "paymentAccounts="_s.arg(api::selectedLocationId()));
    QCOMPARE(c->bills.size(), 45);
    double total = 0;
    for (const sales_profit_old::ProfitBill &bill : c->bills.get())
        total += bill.finalTotal;
    QCOMPARE(c->totals().finalTotal, total);
    const auto missing = [page] {
        return look_test::missingFrom(page, {u"#SPF-0004"_s, u"N/A"_s, u"Total Sales (inc)"_s}, {});
    };
    QTRY_VERIFY2_WITH_TIMEOUT(missing().isEmpty(), qPrintable(missing()), stepWaitMs);
    screenshot(u"e2e_sales_profit_old_1366x768"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eProfitAndExpense)
#include "tst_e2e_profit_and_expense.moc"
