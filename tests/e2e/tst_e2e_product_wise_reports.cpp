// The product-wise sales and purchase reports in the whole program against the demo server,
// driven as a user does: Reports → "Sales Reports" → "Product Sales" opens asking nothing; in the
// filter panel "Green Cardamom" typed and picked under "Item" and August 2025 typed in "Custom",
// then "Filter", asks the month's first page of sales with the product; the pager's next page
// asks the second; "Grouped" sums the two sizes; a click on a line opens its sale and Esc comes
// back, Esc again to the reports. "Purchase Reports" → "Product Purchase" the same way lists the
// sixty purchase lines in pages of 25, and its workbook's "Total:" line sums every line; "Other
// Reports" → "Product" with the product and its 250 g sub-SKU typed in the filter above the cards
// lists the documents that hold it, and a card opens its document.
#include "app/core/container.h"
#include "app/data/api/session_location.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/main_window.h"
#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/modules/product_purchase_report/views/product_purchase_report_view.h"
#include "app/modules/product_report/controllers/product_report_controller.h"
#include "app/modules/product_report/views/product_report_view.h"
#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"
#include "app/modules/product_sales_report/views/product_sales_report_view.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"
#include "app/modules/sales_profit_report/views/sales_profit_report_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::chooseIn;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::typeOverField;

namespace {

const QString cardamom = QStringLiteral("6650a1000000000000000d08");

} // namespace

class TestE2eProductWiseReports : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void productSales();
    void productPurchases();
    void productHistory();
    void salesProfit();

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
    // In the filter panel: the product picked under "Item", August 2025 as a custom period,
    // then "Filter".
    void filterAugust(ReportFrameView *page, ReportFrameController *c)
    {
        QVERIFY(clickAction(page, u"Filter"_s));
        FilterSideDialogueWrapper *panel = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                                 stepWaitMs);
        auto *item = panel->findChild<ProductDropDownSearch *>();
        QVERIFY(item);
        QVERIFY2(e2e::pickByClick(item, u"Cardamom"_s, u"Green Cardamom"_s), qPrintable(trail()));
        auto *period = panel->findChild<DateFilterDropDown *>();
        QVERIFY(period);
        QVERIFY2(chooseIn(period, u"Custom"_s), qPrintable(trail()));
        DateRangeDialog *range = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(range, e2e::visibleAnywhere<DateRangeDialog>()), stepWaitMs);
        heldClick(range->fromField());
        typeOverField(range->fromField(), u"01-08-2025"_s);
        heldClick(range->toField());
        typeOverField(range->toField(), u"31-08-2025"_s);
        QTRY_VERIFY_WITH_TIMEOUT(range->okButton()->isEnabled(), stepWaitMs);
        heldClick(range->okButton());
        QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), u"01-08-2025"_s, stepWaitMs);
        heldClick(panel->filterButton());
    }
};

void TestE2eProductWiseReports::productSales()
{
    QVERIFY2(openTile(u"Sales Reports"_s, u"Product Sales"_s), qPrintable(trail()));
    ProductSalesReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<ProductSalesReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<ProductSalesReportController>();
    QVERIFY(c);
    QTest::qWait(300);
    QCOMPARE(queriesTo(u"reports/sales"_s).size(), 0);

    filterAugust(page, c);
    QTRY_VERIFY_WITH_TIMEOUT(!queriesTo(u"reports/sales"_s).isEmpty(), stepWaitMs);
    const QString location = api::selectedLocationId();
    QCOMPARE(queriesTo(u"reports/sales"_s).last(),
             u"from=01-08-2025&to=31-08-2025&customer=&type=All&item=%1&categories=&location=%2"
             "&paymentAccounts=&pageNo=0&limit=25"_s.arg(cardamom, location));
    DataGrid *lines = page->lines();
    QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && lines->model()->rowCount() > 0, stepWaitMs);
    PaginationWidgetV2 *pager = page->pages();
    QCOMPARE(pager->values().totalDocs, 61);
    QCOMPARE(pager->values().totalPages, 3);
    screenshot(u"e2e_product_sales_report_1366x768"_s);

    heldClick(pager->nextButton());
    QTRY_COMPARE_WITH_TIMEOUT(queriesTo(u"reports/sales"_s).size(), 2, stepWaitMs);
    QVERIFY2(queriesTo(u"reports/sales"_s).last().endsWith(u"&pageNo=1&limit=25"_s),
             qPrintable(queriesTo(u"reports/sales"_s).last()));
    QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && pager->values().currentPage == 1, stepWaitMs);

    // "Grouped": the page's lines summed per size.
    SegmentedControlWithActions *tabs = page->tabs();
    heldClick(tabs, tabs->segmentRect(1).center());
    QTRY_VERIFY_WITH_TIMEOUT(page->groups()->isVisible(), stepWaitMs);
    QCOMPARE(page->groups()->model()->rowCount(), 2);
    double qty = 0;
    for (const product_sales_report::ProductLine &line : c->productLines.get())
        qty += line.qty.toDouble();
    double grouped = 0;
    for (const product_sales_report::Group &group : c->groupedBySku.get())
        grouped += group.qty;
    QCOMPARE(grouped, qty);
    screenshot(u"e2e_product_sales_report_grouped_1366x768"_s);

    // A line opens its sale; Esc comes back to the report, and again to the reports.
    heldClick(tabs, tabs->segmentRect(0).center());
    QTRY_VERIFY_WITH_TIMEOUT(lines->isVisible(), stepWaitMs);
    const QRect first = lines->view()->visualRect(
        lines->model()->index(0, lines->model()->columnOf(u"invoiceNo"_s)));
    QTest::mouseClick(lines->view()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() == u"/sale-detail"_s, qPrintable(trail()),
                              stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ProductSalesReportView>(m_window.get()) == page,
                             stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

void TestE2eProductWiseReports::productPurchases()
{
    QVERIFY2(openTile(u"Purchase Reports"_s, u"Product Purchase"_s), qPrintable(trail()));
    ProductPurchaseReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(page, e2e::visibleIn<ProductPurchaseReportView>(m_window.get())), qPrintable(trail()),
        stepWaitMs);
    auto *c = Container::find<ProductPurchaseReportController>();
    QVERIFY(c);
    QTest::qWait(300);
    QCOMPARE(queriesTo(u"reports/purchase"_s).size(), 0);

    filterAugust(page, c);
    QTRY_VERIFY_WITH_TIMEOUT(!queriesTo(u"reports/purchase"_s).isEmpty(), stepWaitMs);
    QCOMPARE(queriesTo(u"reports/purchase"_s).last(),
             u"from=01-08-2025&to=31-08-2025&supplier=&item=%1"_s.arg(cardamom));
    DataGrid *lines = page->lines();
    QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading() && c->productLines.size() == 60, stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(lines->model()->rowCount(), 25, stepWaitMs);
    QCOMPARE(lines->state().pageCount(), 3);
    lines->requestPage(3);
    QTRY_COMPARE_WITH_TIMEOUT(lines->model()->rowCount(), 10, stepWaitMs);
    screenshot(u"e2e_product_purchase_report_1366x768"_s);

    // The workbook's "Total:" line sums every line of the period, not the page on screen.
    QTemporaryDir folder;
    QString written;
    page->exportTarget.folder = folder.path();
    page->exportTarget.open = [&written](const QString &path) { written = path; };
    QVERIFY(clickAction(page, u"Excel"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!written.isEmpty(), stepWaitMs);
    QVERIFY2(
        QFileInfo(written).fileName().endsWith(u"-Reports-Green Cardamom Purchase Report.xlsx"_s),
        qPrintable(written));
    const outside_readers::Run read = outside_readers::openpyxl(written);
    if (read.missing)
        QSKIP("openpyxl is not installed");
    const QJsonObject cells = read.json()[u"cells"_s].toObject();
    double qty = 0;
    for (const product_sales_report::ProductLine &line : c->productLines.get())
        qty += line.qty.toDouble();
    QVERIFY2(outside_readers::rowNumbers(cells, u"Total:"_s).contains(QString::number(qty)),
             qPrintable(outside_readers::rowNumbers(cells, u"Total:"_s).join(u' ')));

    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

void TestE2eProductWiseReports::productHistory()
{
    QVERIFY2(openTile(u"Other Reports"_s, u"Product"_s), qPrintable(trail()));
    ProductReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<ProductReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<ProductReportController>();
    QVERIFY(c);
    QTest::qWait(300);
    QCOMPARE(queriesTo(u"reports/product"_s).size(), 0);

    // In the filter open above the cards: "Green Cardamom" under "Item", its 250 g pack's
    // sub-SKU under "Variation", then "Filter".
    CustomFilterBox *box = page->filterBox();
    QVERIFY(box && box->isVisible() && box->isExpanded());
    auto *item = box->findChild<ProductDropDownSearch *>();
    QVERIFY(item);
    QVERIFY2(e2e::pickByClick(item, u"Cardamom"_s, u"Green Cardamom"_s), qPrintable(trail()));
    QLineEdit *variation = nullptr;
    for (QLineEdit *edit : box->findChildren<QLineEdit *>())
        if (edit->placeholderText() == ProductReportController::variationHint)
            variation = edit;
    QVERIFY(variation);
    heldClick(variation);
    typeOverField(variation, u"1008-1"_s);
    auto *filter = box->findChild<FilterButton *>();
    QVERIFY(filter);
    heldClick(filter);
    QTRY_VERIFY_WITH_TIMEOUT(!queriesTo(u"reports/product"_s).isEmpty(), stepWaitMs);
    QCOMPARE(queriesTo(u"reports/product"_s).last(),
             u"location=%1&id=%2&search=1008-1"_s.arg(api::selectedLocationId(), cardamom));
    QTRY_VERIFY_WITH_TIMEOUT(!c->entries.isLoading() && page->cards().size() > 1, stepWaitMs);
    // Every document holds a line of the 250 g pack: the sales of it, the purchases and the
    // stock journal that made two of them.
    for (const LedgerAioItemModel &document : c->entries.get()) {
        bool holds = false;
        for (const ledger_aio_item_model::ItemLine &line : document.itemLines)
            holds = holds || line.subSku == u"1008-1"_s;
        QVERIFY2(holds, qPrintable(document.voucherNo.value_or(QString())));
    }
    screenshot(u"e2e_product_report_1366x768"_s);

    // The first card opens its document; Esc comes back, and again to the reports.
    QWidget *first = page->cards().first()->findChild<QWidget *>(u"documentCard"_s);
    QVERIFY(first);
    heldClick(first, QPoint(first->width() / 2, 20));
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() == u"/sale-detail"_s ||
                                  PageStack::current() == u"/purchase-detail"_s,
                              qPrintable(trail()), stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ProductReportView>(m_window.get()) == page, stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

// Reports → "Sales Reports" → "Sales Profit V2" asks for today's statement; August 2025 chosen
// in the filter panel brings the cardamom bills 20 a page; "Next Page" shows the second page; a
// bill's number opens its sale and Esc comes back, Esc again to the reports.
void TestE2eProductWiseReports::salesProfit()
{
    QVERIFY2(openTile(u"Sales Reports"_s, u"Sales Profit V2"_s), qPrintable(trail()));
    SalesProfitReportView *page = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(page, e2e::visibleIn<SalesProfitReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<SalesProfitReportController>();
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(!queriesTo(u"reports/v2/sales-profit-loss"_s).isEmpty(), stepWaitMs);
    const QString today = QDate::currentDate().toString(u"dd-MM-yyyy"_s);
    QCOMPARE(queriesTo(u"reports/v2/sales-profit-loss"_s).first(),
             u"from=%1&to=%1&item=null&customer=&type=Sales&categories=&location=%2"
             "&paymentAccounts="_s.arg(today, api::selectedLocationId()));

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
    typeOverField(range->fromField(), u"01-08-2025"_s);
    heldClick(range->toField());
    typeOverField(range->toField(), u"31-08-2025"_s);
    QTRY_VERIFY_WITH_TIMEOUT(range->okButton()->isEnabled(), stepWaitMs);
    heldClick(range->okButton());
    QTRY_COMPARE_WITH_TIMEOUT(c->fromDate(), u"01-08-2025"_s, stepWaitMs);
    heldClick(panel->filterButton());
    QTRY_VERIFY_WITH_TIMEOUT(queriesTo(u"reports/v2/sales-profit-loss"_s).size() == 2 &&
                                 !c->report.isLoading(),
                             stepWaitMs);
    QVERIFY(queriesTo(u"reports/v2/sales-profit-loss"_s)
                .last()
                .startsWith(u"from=01-08-2025&to=31-08-2025&"_s));
    QCOMPARE(c->report().billWise.size(), 60);
    QTRY_COMPARE_WITH_TIMEOUT(page->bills()->findChildren<QWidget *>(u"billRow"_s).size(), 20,
                              stepWaitMs);
    screenshot(u"e2e_sales_profit_report_1366x768"_s);

    QPushButton *next = nullptr;
    for (QPushButton *b : page->findChildren<QPushButton *>())
        if (b->text() == u"Next Page"_s)
            next = b;
    QVERIFY(next);
    heldClick(next);
    QTRY_COMPARE_WITH_TIMEOUT(page->pageText()->text(), u"2"_s, stepWaitMs);
    QCOMPARE(c->salesPaginated().first().voucherNo, c->report().billWise.at(20).voucherNo);

    LinkText *number = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((number = page->bills()->findChild<LinkText *>(u"billNumber"_s)) &&
                                 number->isVisible(),
                             stepWaitMs);
    heldClick(number);
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() == u"/sale-detail"_s, qPrintable(trail()),
                              stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<SalesProfitReportView>(m_window.get()) == page,
                             stepWaitMs);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eProductWiseReports)
#include "tst_e2e_product_wise_reports.moc"
