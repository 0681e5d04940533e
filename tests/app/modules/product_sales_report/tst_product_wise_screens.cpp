// The product-wise sales and purchase pages as a user meets them over the fake server: nothing
// asked at opening, the lines of the chosen product and their groups in the two tabs, the pager
// that moves through the server's pages with the grid's sort, a row opening its sale, a failed
// load and Reset keeping what is shown, the workbooks' titles and totals, the right that opens
// the pages and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/modules/product_purchase_report/product_purchase_report_screens.h"
#include "app/modules/product_purchase_report/views/product_purchase_report_view.h"
#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"
#include "app/modules/product_sales_report/product_sales_report_screens.h"
#include "app/modules/product_sales_report/views/product_sales_report_view.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"
#include "support/workbook_rows.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace product_wise_screens_test {

QJsonObject productJson(const QString &id)
{
    return {{u"_id"_s, id},
            {u"sku"_s, u"AB12"_s},
            {u"name"_s, u"Kettle"_s},
            {u"isStockManaged"_s, true},
            {u"isEnabled"_s, true},
            {u"isVariable"_s, true},
            {u"isPriceFixed"_s, false}};
}

QJsonObject saleLine(const QString &product, const QString &subSku, double quantity, double excl,
                     double incl)
{
    QJsonObject line{{u"product"_s, productJson(product)},
                     {u"unit_price_before_discount"_s, 999},
                     {u"unit_price"_s, 999},
                     {u"unitMrp"_s, 130},
                     {u"line_discount_type"_s, u"fixed"_s},
                     {u"line_discount_amount"_s, 0},
                     {u"item_tax"_s, (incl - excl) * quantity},
                     {u"sell_line_note"_s, QString()},
                     {u"quantity"_s, quantity},
                     {u"unit_price_exc_tax"_s, excl},
                     {u"unit_price_inc_tax"_s, incl}};
    if (!subSku.isEmpty())
        line.insert(u"variation_id"_s, QJsonObject{{u"_id"_s, subSku}, {u"subSku"_s, subSku}});
    return line;
}

QJsonObject saleJson(const QString &number, bool returned, QJsonArray lines)
{
    return {{u"_id"_s, QString(u"S-"_s + number)},
            {u"invoiceNo"_s, number},
            {u"isSaleReturn"_s, returned},
            {u"status"_s, u"final"_s},
            {u"isQuotation"_s, false},
            {u"paymentStatus"_s, u"paid"_s},
            {u"isPaid"_s, true},
            {u"saleType"_s, u"Sales"_s},
            {u"taxableValue"_s, 100},
            {u"taxValue"_s, 18},
            {u"discount"_s, 0},
            {u"finalTotal"_s, 118},
            {u"dueAmount"_s, 0},
            {u"roundOffAmount"_s, 0},
            {u"location"_s, u"L1"_s},
            {u"customer"_s, QJsonObject{{u"_id"_s, u"C1"_s}, {u"name"_s, u"Asha"_s}}},
            {u"saleDate"_s, u"2026-11-20T10:00:00.000"_s},
            {u"itemLines"_s, lines}};
}

// A page of the sales of 60 the server counts: two lines of the red variation (2 and 1.5), one
// of the blue one in a sale that also sells another product, and a return.
QByteArray salesReply(qint64 pageNo = 0)
{
    const QJsonArray docs{
        saleJson(u"NS-1"_s, false,
                 {saleLine(u"P1"_s, u"AB12-RED"_s, 2, 100, 118), saleLine(u"P2"_s, {}, 5, 1, 1)}),
        saleJson(u"NS-2"_s, false, {saleLine(u"P1"_s, u"AB12-RED"_s, 1.5, 100, 100)}),
        saleJson(u"NS-3"_s, false, {saleLine(u"P1"_s, u"AB12-BLUE"_s, 1, 50, 59)}),
        saleJson(u"NR-1"_s, true, {saleLine(u"P1"_s, u"AB12-RED"_s, 7, 100, 118)})};
    const QJsonObject data{{u"docs"_s, docs},          {u"totalDocs"_s, 60},
                           {u"totalPages"_s, 3},       {u"pageNo"_s, pageNo},
                           {u"limit"_s, 25},           {u"from"_s, 1 + 25 * pageNo},
                           {u"to"_s, 25 + 25 * pageNo}};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, data}}).toJson();
}

QJsonObject purchaseLine(double qty, double excl, double incl, QStringList subSkus)
{
    QJsonArray variations;
    for (const QString &sub : subSkus)
        variations.append(QJsonObject{{u"_id"_s, sub}, {u"subSku"_s, sub}});
    return {{u"product"_s, productJson(u"P1"_s)},
            {u"qty"_s, qty},
            {u"unit_price"_s, 1},
            {u"unitMrp"_s, 70},
            {u"unit_price_exc_tax"_s, excl},
            {u"unit_price_inc_tax"_s, incl},
            {u"item_tax"_s, (incl - excl) * qty},
            {u"variations"_s, variations}};
}

// `count` purchases of one line each: the first of 3 at 50 / 59 in the variations R and B, the
// rest of 1 at 10 / 11.8; and a return that adds nothing.
QByteArray purchases(int count)
{
    QJsonArray docs;
    for (int i = 1; i <= count; ++i) {
        const QJsonObject line =
            i == 1 ? purchaseLine(3, 50, 59, {u"R"_s, u"B"_s}) : purchaseLine(1, 10, 11.8, {});
        docs.append(QJsonObject{
            {u"_id"_s, u"PU-%1"_s.arg(i)},
            {u"voucherNo"_s, u"NPV-%1"_s.arg(i, 3, 10, QChar(u'0'))},
            {u"isPurchaseReturn"_s, false},
            {u"isPaid"_s, false},
            {u"location"_s, u"L1"_s},
            {u"purchaseDate"_s, u"2026-11-20T10:00:00.000"_s},
            {u"supplier"_s, QJsonObject{{u"_id"_s, u"A1"_s}, {u"name"_s, u"Malabar Traders"_s}}},
            {u"itemLines"_s, QJsonArray{line}}});
    }
    docs.append(QJsonObject{{u"_id"_s, u"PR-1"_s},
                            {u"voucherNo"_s, u"NPR-001"_s},
                            {u"isPurchaseReturn"_s, true},
                            {u"isPaid"_s, false},
                            {u"itemLines"_s, QJsonArray{purchaseLine(9, 50, 59, {})}}});
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, docs}}).toJson();
}

QByteArray failed()
{
    return R"({"success":false,"message":"Could not read the report"})";
}

ProductModel kettle()
{
    ProductModel product;
    product.id = u"P1"_s;
    product.name = u"Kettle"_s;
    return product;
}

QString cell(const DataGrid *grid, int row, const QString &field)
{
    return grid->model()->text(row, grid->model()->columnOf(field));
}

QString footer(const DataGrid *grid, const QString &field)
{
    return grid->footerText(grid->model()->columnOf(field));
}

QStringList rowOf(const DataGrid *grid, int row, const QStringList &fields)
{
    QStringList cells;
    for (const QString &field : fields)
        cells.append(cell(grid, row, field));
    return cells;
}

} // namespace product_wise_screens_test

using namespace product_wise_screens_test;

class TstProductWiseScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QStringView route, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/sales"_s, 200, salesReply());
            f.server().onJson(u"GET"_s, u"reports/purchase"_s, 200, purchases(60));
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        if (route == routes::productSalesReport.name)
            PageStack::push(routes::productSalesReport);
        else
            PageStack::push(routes::productPurchaseReport);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return page() != nullptr; }) : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    ReportFrameView *page() const { return PageStack::navigator()->findChild<ReportFrameView *>(); }
    ProductSalesReportView *salesPage() const
    {
        return PageStack::navigator()->findChild<ProductSalesReportView *>();
    }
    ProductPurchaseReportView *purchasePage() const
    {
        return PageStack::navigator()->findChild<ProductPurchaseReportView *>();
    }
    ProductSalesReportController *sales() const
    {
        return Container::find<ProductSalesReportController>();
    }
    ProductPurchaseReportController *buying() const
    {
        return Container::find<ProductPurchaseReportController>();
    }
    QList<FakeServer::Request> loads(const QString &path)
    {
        return session().requestsTo(u"GET"_s, path);
    }
    // The product and November chosen, then "Filter".
    template<typename C>
    static void filter(C *c)
    {
        c->selectedProduct.setValue(kettle());
        c->period = DatePeriod::Range{QDate(2026, 11, 1), QDate(2026, 11, 30)};
        c->getReports();
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerProductSalesReportScreens();
        registerProductPurchaseReportScreens();
    }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening asks nothing and shows the thirteen titles over empty footers on both pages.
    void openingAsksNothing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("sales") << routes::productSalesReport.name.toString();
        QTest::newRow("purchase") << routes::productPurchaseReport.name.toString();
    }
    void openingAsksNothing()
    {
        QFETCH(QString, route);
        QVERIFY(open(route));
        DataGrid *grid = page()->table();
        QTRY_VERIFY(grid->isVisible());
        QTest::qWait(100);
        QVERIFY(loads(u"reports/sales"_s).isEmpty());
        QVERIFY(loads(u"reports/purchase"_s).isEmpty());
        QStringList titles;
        for (const grid::GridColumn &column : grid->state().columns()) {
            if (!column.hidden)
                titles.append(column.title);
        }
        QCOMPARE(titles, (QStringList{u"S/n"_s, u"Item"_s, u"Invoice No"_s, u"SKU"_s, u"Location"_s,
                                      u"Customer"_s, u"Date"_s, u"Qty"_s, u"MRP"_s, u"Price"_s,
                                      u"Taxable"_s, u"Tax"_s, u"Total"_s}));
        QCOMPARE(footer(grid, u"item"_s), u"Total"_s);
        QCOMPARE(footer(grid, u"total"_s), u"0.00"_s);
        QCOMPARE(footer(grid, u"qty"_s), u"0.00"_s);
        const auto *tabs = page()->findChild<SegmentedControlWithActions *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->label(0), u"All Products"_s);
        QCOMPARE(tabs->label(1), u"Grouped"_s);
    }

    // The chosen product's lines of the page (no return, no other product), "Total" in green,
    // and the "Grouped" tab's sums per variation.
    void salesLinesAndGroups()
    {
        QVERIFY(open(routes::productSalesReport.name));
        filter(sales());
        DataGrid *grid = salesPage()->lines();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(loads(u"reports/sales"_s).size(), 1);
        QCOMPARE(rowOf(grid, 0,
                       {u"item"_s, u"invoiceNo"_s, u"sku"_s, u"customer"_s, u"qty"_s, u"taxable"_s,
                        u"total"_s}),
                 (QStringList{u"Kettle"_s, u"NS-1"_s, u"AB12 (AB12-RED)"_s, u"Asha"_s, u"2"_s,
                              u"200"_s, u"236.00"_s}));
        const QModelIndex total = grid->model()->index(0, grid->model()->columnOf(u"total"_s));
        QCOMPARE(total.data(Qt::ForegroundRole).value<QColor>(), ThemeHelper::roles().success);
        QCOMPARE(footer(grid, u"total"_s), u"445.00"_s);
        QCOMPARE(footer(grid, u"qty"_s), u"4.50"_s);

        salesPage()->tabs()->setSelectedIndex(1);
        sales()->selectedTab = 1;
        DataGrid *groups = salesPage()->groups();
        QTRY_VERIFY(groups->isVisible());
        QCOMPARE(groups->model()->rowCount(), 2);
        const QStringList fields{u"itemName"_s, u"sku"_s, u"qty"_s, u"grandTotal"_s};
        QCOMPARE(rowOf(groups, 0, fields),
                 (QStringList{u"Kettle"_s, u"AB12 (AB12-RED)"_s, u"3.5"_s, u"386.0"_s}));
        QCOMPARE(rowOf(groups, 1, fields),
                 (QStringList{u"Kettle"_s, u"AB12 (AB12-BLUE)"_s, u"1.0"_s, u"59.0"_s}));
    }

    // The pager shows the reply's counts and moves through the server's pages with the grid's
    // sort; a page size starts again at the first page; "All" asks for every sale counted.
    void salesPager()
    {
        QVERIFY(open(routes::productSalesReport.name));
        ProductSalesReportView *view = salesPage();
        PaginationWidgetV2 *pager = view->pages();
        // Before a period every move is refused as Filter is.
        ToastRecorder toasts;
        QComboBox *sizes = pager->perPage();
        sizes->setCurrentIndex(sizes->findText(u"50"_s));
        Q_EMIT sizes->activated(sizes->currentIndex());
        QCOMPARE(toasts.texts(), QStringList{u"Please Select date"_s});
        QVERIFY(loads(u"reports/sales"_s).isEmpty());

        filter(sales());
        QTRY_COMPARE(view->lines()->model()->rowCount(), 3);
        QTRY_COMPARE(pager->values().totalPages, 3);
        QCOMPARE(pager->values().totalDocs, 60);
        QCOMPARE(pager->values().from, 1);
        QCOMPARE(pager->values().to, 25);

        view->lines()->setSort(grid::GridSort{u"qty"_s, grid::SortOrder::descending});
        QTRY_COMPARE(cell(view->lines(), 0, u"qty"_s), u"2"_s);
        QCOMPARE(cell(view->lines(), 2, u"qty"_s), u"1"_s);
        session().server().onJson(u"GET"_s, u"reports/sales"_s, 200, salesReply(1));
        pager->nextPage();
        QTRY_COMPARE(loads(u"reports/sales"_s).size(), 2);
        QVERIFY2(loads(u"reports/sales"_s)
                     .last()
                     .query.toString(QUrl::FullyDecoded)
                     .endsWith(u"&pageNo=1&limit=25&sort=qty:descending"_s),
                 qPrintable(loads(u"reports/sales"_s).last().rawQuery));
        QTRY_COMPARE(pager->values().currentPage, 1);

        sizes->setCurrentIndex(sizes->findText(u"50"_s));
        Q_EMIT sizes->activated(sizes->currentIndex());
        QTRY_COMPARE(loads(u"reports/sales"_s).size(), 3);
        QVERIFY(loads(u"reports/sales"_s)
                    .last()
                    .query.toString(QUrl::FullyDecoded)
                    .contains(u"&pageNo=0&limit=50"_s));
        QTRY_VERIFY(!sales()->isLoading());
        sizes->setCurrentIndex(sizes->findText(u"All"_s));
        Q_EMIT sizes->activated(sizes->currentIndex());
        QTRY_COMPARE(loads(u"reports/sales"_s).size(), 4);
        QVERIFY(loads(u"reports/sales"_s)
                    .last()
                    .query.toString(QUrl::FullyDecoded)
                    .contains(u"&pageNo=0&limit=60"_s));
    }

    // A row opens its sale; a failed page keeps the lines; Reset forgets the product and the
    // period, says "Please Select date" and leaves the lines shown.
    void salesTapFailureAndReset()
    {
        QVERIFY(open(routes::productSalesReport.name));
        filter(sales());
        DataGrid *grid = salesPage()->lines();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        Q_EMIT grid->rowActivated(1);
        QTRY_COMPARE(PageStack::current(), routes::saleDetail.name.toString());
        QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"S-NS-2"_s);
        PageStack::back();
        QTRY_VERIFY(salesPage() && salesPage()->isVisible());

        session().server().onJson(u"GET"_s, u"reports/sales"_s, 500, failed());
        sales()->getData(1, 25);
        QTRY_COMPARE(loads(u"reports/sales"_s).size(), 2);
        QTRY_VERIFY(!sales()->isLoading());
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::content);
        QCOMPARE(grid->model()->rowCount(), 3);

        ToastRecorder toasts;
        sales()->resetHandler();
        QCOMPARE(toasts.texts(), QStringList{u"Please Select date"_s});
        QVERIFY(!sales()->selectedProduct());
        QVERIFY(sales()->fromDate().isEmpty());
        QCOMPARE(loads(u"reports/sales"_s).size(), 2);
        QCOMPARE(grid->model()->rowCount(), 3);
    }

    // "All" over the empty grid of a purchase page not yet filtered: no page, no division.
    void allOverNothing()
    {
        QVERIFY(open(routes::productPurchaseReport.name));
        DataGrid *grid = purchasePage()->lines();
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::empty);
        QComboBox *sizes = grid->pager()->perPage();
        sizes->setCurrentIndex(sizes->findText(u"All"_s));
        Q_EMIT sizes->activated(sizes->currentIndex());
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::empty);
        QCOMPARE(grid->state().pageCount(), 0);
        QCOMPARE(grid->model()->rowCount(), 0);
        QVERIFY(loads(u"reports/purchase"_s).isEmpty());
    }

    // The purchase lines are paged here, 25 a page; the price is the one with tax; a failed load
    // keeps every line and says so.
    void purchasePages()
    {
        QVERIFY(open(routes::productPurchaseReport.name));
        filter(buying());
        QTRY_COMPARE(loads(u"reports/purchase"_s).size(), 1);
        QCOMPARE(loads(u"reports/purchase"_s).last().rawQuery,
                 u"from=01-11-2026&to=30-11-2026&supplier=&item=P1"_s);
        DataGrid *grid = purchasePage()->lines();
        QTRY_COMPARE(grid->model()->rowCount(), 25);
        QCOMPARE(
            rowOf(grid, 0,
                  {u"invoiceNo"_s, u"sku"_s, u"customer"_s, u"price"_s, u"taxable"_s, u"total"_s}),
            (QStringList{u"NPV-001"_s, u"AB12 (R,B)"_s, u"Malabar Traders"_s, u"59"_s, u"150"_s,
                         u"177.00"_s}));
        QList<int> sizes;
        for (int p = 1; p <= 3; ++p) {
            grid->requestPage(p);
            QTRY_COMPARE(grid->state().page(), p);
            sizes.append(grid->model()->rowCount());
        }
        QCOMPARE(sizes, (QList<int>{25, 25, 10}));
        QCOMPARE(buying()->groupedBySku.size(), 2);

        ToastRecorder toasts;
        session().server().onJson(u"GET"_s, u"reports/purchase"_s, 500, failed());
        buying()->getReports();
        QTRY_COMPARE(loads(u"reports/purchase"_s).size(), 2);
        QTRY_VERIFY(!buying()->isLoading());
        QTRY_VERIFY2(toasts.texts().contains(u"Payments Reports Fetching Failed"_s),
                     qPrintable(toasts.texts().join(u" | "_s)));
        QTRY_COMPARE(grid->loadState(), DataGrid::LoadState::content);
        QCOMPARE(buying()->productLines.size(), 60);
    }

    // The workbooks are named after the product, and their "Total:" line sums every row the
    // filters keep, on every page.
    void workbooks_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("sales") << routes::productSalesReport.name.toString()
                               << u"-Reports-Kettle Sale Report.xlsx"_s << 3
                               << QStringList{u"4.5"_s, u"390"_s, u"2997"_s,
                                              u"400"_s, u"45"_s,  u"445"_s};
        // 59 lines of 1 × 11.8 and the first of 3 × 59: 62 units, 873.2.
        QTest::newRow("purchase") << routes::productPurchaseReport.name.toString()
                                  << u"-Reports-Kettle Purchase Report.xlsx"_s << 60
                                  << QStringList{u"62"_s,  u"4200"_s,  u"755.2"_s,
                                                 u"740"_s, u"133.2"_s, u"873.2"_s};
    }
    void workbooks()
    {
        QFETCH(QString, route);
        QFETCH(QString, file);
        QFETCH(int, rows);
        QFETCH(QStringList, totals);
        QVERIFY(open(route));
        if (route == routes::productSalesReport.name)
            filter(sales());
        else
            filter(buying());
        QTRY_VERIFY(page()->table()->model()->rowCount() > 0);
        QTemporaryDir folder;
        page()->exportTarget.folder = folder.path();
        page()->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(page()->exportTo(report_frame::Export::excel));
        QVERIFY2(path.endsWith(file), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QCOMPARE(cells[u"A%1"_s.arg(rows + 7)][u"value"_s].toString(), u"Total:"_s);
        totals.sort();
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s), totals);
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        for (const auto &[route, name] : {std::pair{routes::productSalesReport.name, "sales"},
                                          {routes::productPurchaseReport.name, "purchase"}}) {
            QTest::addRow("%s, all reports", name)
                << route.toString() << u"View All Reports"_s << true;
            QTest::addRow("%s, its own", name)
                << route.toString() << u"View Product Wise Report"_s << true;
            QTest::addRow("%s, neither", name) << route.toString() << u"Sell"_s << false;
        }
    }
    void theRightOpensThePage()
    {
        QFETCH(QString, route);
        QFETCH(QString, right);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open(route, {1366, 768}, false, {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(page());
            return;
        }
        QVERIFY(!page());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        for (const QStringView route :
             {routes::productSalesReport.name, routes::productPurchaseReport.name}) {
            const bool bySale = route == routes::productSalesReport.name;
            const QString name = bySale ? u"product_sales_report"_s : u"product_purchase_report"_s;
            QVERIFY(open(route, size, dark));
            QTRY_COMPARE(page()->table()->loadState(), DataGrid::LoadState::empty);
            look_visit::picture(*m_visit, name + u"_empty"_s, dark, size);
            if (bySale)
                filter(sales());
            else
                filter(buying());
            QTRY_VERIFY(page()->table()->model()->rowCount() > 0);
            const QStringList shown{
                bySale ? u"Product Sales Report"_s : u"Product Purchase Report"_s, u"Kettle"_s};
            const auto missing = [this, shown] {
                return look_test::missingFrom(page(), shown, {});
            };
            QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
            look_visit::picture(*m_visit, name, dark, size);
            if (bySale)
                sales()->selectedTab = 1;
            else
                buying()->selectedTab = 1;
            look_visit::picture(*m_visit, name + u"_grouped"_s, dark, size);
        }
    }
};

ORVANE_TEST_MAIN(TstProductWiseScreens)
#include "tst_product_wise_screens.moc"
