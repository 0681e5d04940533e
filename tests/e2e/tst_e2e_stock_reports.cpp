// The stock reports in the whole program against the demo server, driven as a user does:
// Reports → "Stock Reports" → "Stock" lists the products at Kozhikode with the loose turmeric's
// 7 kg (2.5 + 6.5 - 2), found again by typing in the Item filter; "Show Variations Info:" puts its
// batches under it with the expiry day and "Out Stock" keeps the products of no stock; Esc goes
// back. "Stock Summary" asks nothing until "Filter", then the location alone; "Stock Movement" asks
// for today's ledger at the location on Refresh. Esc goes back each time.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"
#include "app/modules/product_stock_summary_detailed_report/views/product_stock_summary_detailed_report_view.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/modules/stock_report/controllers/stock_report_controller.h"
#include "app/modules/stock_report/views/stock_report_view.h"
#include "app/modules/stock_summary/controllers/stock_summary_controller.h"
#include "app/modules/stock_summary/views/stock_summary_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QTest>

using namespace Qt::StringLiterals;
using e2e::clickAction;
using e2e::heldClick;
using e2e::stepWaitMs;

class TestE2eStockReports : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theThreeStockReports();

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
    // Reports → "Stock Reports" → the tile `name`.
    bool openTile(const QString &name)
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
            if (label->text() == u"Stock Reports"_s)
                heldClick(label);
        ReportsButton *tile = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    for (ReportsButton *b : m_window->findChildren<ReportsButton *>())
                        if (b->isVisible() && b->report().name == name)
                            tile = b;
                    return tile != nullptr;
                },
                stepWaitMs))
            return false;
        heldClick(tile);
        return true;
    }
    static int rowOf(const DataGrid *grid, const QString &field, const QString &text)
    {
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->model()->text(row, grid->model()->columnOf(field)) == text)
                return row;
        return -1;
    }
    static QString cell(const DataGrid *grid, int row, const QString &field)
    {
        return grid->model()->text(row, grid->model()->columnOf(field));
    }
};

void TestE2eStockReports::theThreeStockReports()
{
    QVERIFY2(openTile(u"Stock"_s), qPrintable(trail()));
    StockReportView *stock = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(stock, e2e::visibleIn<StockReportView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    auto *report = Container::find<StockReportController>();
    QVERIFY(report);
    QTRY_VERIFY_WITH_TIMEOUT(report->stockRows.hasLoaded() && !report->stockRows.isLoading() &&
                                 !report->stockRows.isEmpty(),
                             stepWaitMs);
    QCOMPARE(queriesTo(u"product"_s).size(), 1);
    DataGrid *grid = stock->grid();
    // "All" on one page, to find the turmeric among every product.
    QComboBox *show = grid->pager()->perPage();
    const int all = show->findText(u"All"_s);
    QVERIFY(all >= 0);
    show->setCurrentIndex(all);
    Q_EMIT show->activated(all);
    int turmeric = -1;
    QTRY_VERIFY_WITH_TIMEOUT((turmeric = rowOf(grid, u"item"_s, u"Turmeric Powder Loose"_s)) >= 0,
                             stepWaitMs);
    QCOMPARE(cell(grid, turmeric, u"qty"_s), u"7"_s);
    screenshot(u"e2e_stock_report_1366x768"_s);

    // Typed into the Item filter, the turmeric alone and its kilograms in the footer.
    GridFilterField *item = grid->view()->filterHeader()->field(grid->model()->columnOf(u"item"_s));
    QVERIFY(item);
    heldClick(item->lineEdit());
    QTest::keyClicks(item->lineEdit(), u"Turmeric Powder Loose"_s);
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 1, stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(grid->footerText(grid->model()->columnOf(u"qty"_s)), u"7.00"_s,
                              stepWaitMs);
    item->lineEdit()->selectAll();
    QTest::keyClick(item->lineEdit(), Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(grid->model()->rowCount() > 1, stepWaitMs);

    // The batches under it: 2.5 kg, 6.5 kg that expires on 5 March 2025, -2 kg.
    CustomToggleButtonV2 *lines = stock->variationsSwitch();
    heldClick(lines->switchFace());
    QTRY_VERIFY_WITH_TIMEOUT(report->showVariations() && !report->stockRows.isLoading(),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT((turmeric = rowOf(grid, u"item"_s, u"Turmeric Powder Loose"_s)) >= 0 &&
                                 cell(grid, turmeric + 1, u"qty"_s) == u"2.5"_s,
                             stepWaitMs);
    QVERIFY(cell(grid, turmeric + 2, u"item"_s).endsWith(u"Expires On: 05-03-2025"_s));
    QCOMPARE(cell(grid, turmeric + 3, u"qty"_s), u"-2"_s);
    QCOMPARE(cell(grid, turmeric + 1, u"location"_s), u"Kozhikode Main"_s);

    // "Out Stock": the products of no stock here, nothing else; no request.
    SegmentedControlWithActions *tabs = stock->tabs();
    heldClick(tabs, tabs->segmentRect(2).center());
    QTRY_COMPARE_WITH_TIMEOUT(report->selectedTab(), 2, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!report->stockRows.isLoading(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(grid, u"item"_s, u"Home Delivery"_s) >= 0, stepWaitMs);
    QCOMPARE(rowOf(grid, u"item"_s, u"Turmeric Powder Loose"_s), -1);
    QCOMPARE(queriesTo(u"product"_s).size(), 1);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);

    // The stock summary asks nothing until "Filter", then for the location alone.
    QVERIFY2(openTile(u"Stock Summary"_s), qPrintable(trail()));
    StockSummaryView *summary = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(summary, e2e::visibleIn<StockSummaryView>(m_window.get())),
                              qPrintable(trail()), stepWaitMs);
    QTest::qWait(200);
    QVERIFY(queriesTo(u"reports/stock-summary"_s).isEmpty());
    QVERIFY(clickAction(summary, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, e2e::visibleAnywhere<FilterSideDialogueWrapper>()),
                             stepWaitMs);
    heldClick(panel->filterButton());
    QTRY_COMPARE_WITH_TIMEOUT(queriesTo(u"reports/stock-summary"_s).size(), 1, stepWaitMs);
    QVERIFY2(queriesTo(u"reports/stock-summary"_s).first().startsWith(u"location="_s),
             qPrintable(queriesTo(u"reports/stock-summary"_s).first()));
    int loose = -1;
    QTRY_VERIFY_WITH_TIMEOUT(
        (loose = rowOf(summary->grid(), u"item"_s, u"Turmeric Powder Loose"_s)) >= 0, stepWaitMs);
    QCOMPARE(cell(summary->grid(), loose, u"clQty"_s), u"7"_s);
    screenshot(u"e2e_stock_summary_1366x768"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);

    // The stock movement asks for today's ledger at the location on Refresh.
    QVERIFY2(openTile(u"Stock Movement"_s), qPrintable(trail()));
    ProductStockSummaryDetailedReportView *movement = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(movement, e2e::visibleIn<ProductStockSummaryDetailedReportView>(m_window.get())),
        qPrintable(trail()), stepWaitMs);
    QTest::qWait(200);
    const QString path = u"reports/v2/product/stock-movement"_s;
    QVERIFY(queriesTo(path).isEmpty());
    QVERIFY(clickAction(movement, u"Refresh"_s));
    QTRY_COMPARE_WITH_TIMEOUT(queriesTo(path).size(), 1, stepWaitMs);
    const QString today = DatePeriod::text(QDate::currentDate());
    QVERIFY2(queriesTo(path).first().startsWith(u"from=%1&to=%1&location="_s.arg(today)),
             qPrintable(queriesTo(path).first()));
    auto *ledger = Container::find<ProductStockSummaryDetailedReportController>();
    QTRY_VERIFY_WITH_TIMEOUT(
        ledger && ledger->movements.hasLoaded() && !ledger->movements.isLoading(), stepWaitMs);
    screenshot(u"e2e_stock_movement_1366x768"_s);
    QTest::keyClick(navigator(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(e2e::visibleIn<ReportsLandingPageView>(m_window.get()), stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eStockReports)
#include "tst_e2e_stock_reports.moc"
