// The sales report as a user meets it over the fake server: today's documents asked at once with
// the profit flag of the user's right, "Show Profit" refused without it, no location refused, a
// return taken off whole (its payments too) with one column per account paid into in order of
// first use, the item rows with their SKU and variation, the staff's part of each product, the
// taps, the exports of each tab and the small window's notice.
#include "app/core/container.h"
#include "app/modules/dsr/views/dsr_figures.h"
#include "app/modules/purchase_report/views/summary_view.h"
#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/modules/sales_report/sales_report_screens.h"
#include "app/modules/sales_report/views/print_options_view.h"
#include "app/modules/sales_report/views/sales_report_view.h"
#include "app/modules/sales_report/views/summary_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"
#include "support/workbook_rows.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace sales_report_test {

QJsonObject productOf(const QString &sku, bool variable = false, const QString &category = {})
{
    QJsonObject product{{u"_id"_s, QString(u"P-"_s + sku)},
                        {u"sku"_s, sku},
                        {u"name"_s, QString(u"Item "_s + sku)},
                        {u"isStockManaged"_s, true},
                        {u"isEnabled"_s, true},
                        {u"isVariable"_s, variable},
                        {u"isPriceFixed"_s, false}};
    if (!category.isEmpty())
        product[u"category"_s] = QJsonObject{{u"_id"_s, category}, {u"name"_s, category}};
    return product;
}

QJsonObject saleLine(const QString &sku, double quantity, double price, const QString &staff,
                     const QString &subSku = {}, const QString &category = {})
{
    QJsonObject line{{u"product"_s, sku.isEmpty()
                                        ? QJsonValue(QJsonValue::Null)
                                        : QJsonValue(productOf(sku, !subSku.isEmpty(), category))},
                     {u"quantity"_s, quantity},
                     {u"unit_price_before_discount"_s, price},
                     {u"unit_price"_s, price},
                     {u"unitMrp"_s, price},
                     {u"line_discount_type"_s, u"fixed"_s},
                     {u"line_discount_amount"_s, 0},
                     {u"unit_price_inc_tax"_s, price},
                     {u"unit_price_exc_tax"_s, price},
                     {u"item_tax"_s, 0},
                     {u"sell_line_note"_s, QString()}};
    if (!staff.isEmpty())
        line[u"staff"_s] = staff;
    if (!subSku.isEmpty())
        line[u"variation_id"_s] = QJsonObject{{u"_id"_s, u"V1"_s}, {u"subSku"_s, subSku}};
    return line;
}

QJsonObject payment(const QString &account, double amount)
{
    if (account.isEmpty())
        return {{u"amount"_s, amount}};
    return {{u"amount"_s, amount},
            {u"to"_s, QJsonObject{{u"_id"_s, account}, {u"name"_s, QString(account + u" A/c"_s)}}}};
}

QJsonObject sale(const QString &number, bool returned, QJsonArray lines, QJsonArray payments,
                 double total)
{
    return {{u"_id"_s, QString(u"S-"_s + number)},
            {u"invoiceNo"_s, number},
            {u"isSaleReturn"_s, returned},
            {u"status"_s, u"final"_s},
            {u"isQuotation"_s, false},
            {u"paymentStatus"_s, u"paid"_s},
            {u"isPaid"_s, true},
            {u"saleType"_s, returned ? u"Return"_s : u"Sales"_s},
            {u"saleDate"_s, u"2026-10-04T10:00:00.000"_s},
            {u"taxableValue"_s, total - 10},
            {u"taxValue"_s, 10},
            {u"discount"_s, 2},
            {u"finalTotal"_s, total},
            {u"dueAmount"_s, 0},
            {u"roundOffAmount"_s, 0},
            {u"customer"_s, QJsonObject{{u"_id"_s, u"C1"_s}, {u"name"_s, u"Rahul Nair"_s}}},
            {u"itemLines"_s, lines},
            {u"paymentLines"_s, payments}};
}

// Two sales by two staff members paid into cash, the bank and UPI in turn, and a return refunded
// into cash.
QByteArray reply(const QJsonArray &documents)
{
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, documents}}).toJson();
}

// Pepper (spices) and tea (beverages) with a line whose product is gone, paid partly through a
// line of no account; rice without a category; a return of pepper.
QByteArray categorised()
{
    return reply({sale(u"DS-1"_s, false,
                       {saleLine(u"1001"_s, 2, 100, u"U1"_s, {}, u"spices"_s),
                        saleLine(QString(), 1, 50, u"U1"_s),
                        saleLine(u"1003"_s, 1, 200, u"U2"_s, {}, u"beverages"_s)},
                       {payment(QString(), 20), payment(u"Cash"_s, 430)}, 450),
                  sale(u"DS-2"_s, false, {saleLine(u"1005"_s, 4, 50, u"U2"_s)},
                       {payment(u"Cash"_s, 200)}, 200),
                  sale(u"DR-1"_s, true, {saleLine(u"1001"_s, 1, 100, u"U1"_s, {}, u"spices"_s)},
                       {payment(u"Cash"_s, 100)}, 100)});
}

QByteArray period()
{
    const QJsonArray documents{sale(u"DS-1"_s, false,
                                    {saleLine(u"1001"_s, 2, 100, u"U1"_s, u"AB12-RED"_s)},
                                    {payment(u"Cash"_s, 150), payment(u"Bank"_s, 50)}, 200),
                               sale(u"DS-2"_s, false, {saleLine(u"1001"_s, 1, 100, u"U2"_s)},
                                    {payment(u"UPI"_s, 60), payment(u"Cash"_s, 40)}, 100),
                               sale(u"DR-1"_s, true, {saleLine(u"1001"_s, 1, 100, u"U1"_s)},
                                    {payment(u"Cash"_s, 100)}, 100)};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, documents}}).toJson();
}

// The texts a part of the summary shows, each once (a text's accessible name repeats it).
QStringList salesTextsOf(const QWidget *root)
{
    QStringList out;
    for (const QString &text : look_test::shownTexts(root))
        if (out.isEmpty() || out.last() != text)
            out.append(text);
    return out;
}

} // namespace sales_report_test

using namespace sales_report_test;

class TstSalesReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {},
              const QByteArray &documents = period())
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/sales"_s, 200, documents);
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        PageStack::push(routes::salesReport);
        if (!rights.isEmpty() || size.width() < 768)
            return true;
        return QTest::qWaitFor([this] {
            return controller() && controller()->report() && !controller()->isLoading();
        });
    }
    SessionFixture &session() { return *m_visit->session; }
    SalesReportController *controller() const { return Container::find<SalesReportController>(); }
    SalesReportView *page() const { return PageStack::navigator()->findChild<SalesReportView *>(); }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/sales"_s);
    }
    static QString cell(const DataGrid *grid, int row, const QString &field)
    {
        return grid->model()->text(row, grid->model()->columnOf(field));
    }
    static QStringList titles(const DataGrid *grid)
    {
        QStringList out;
        for (const grid::GridColumn &column : grid->state().shownColumns())
            out.append(column.title);
        return out;
    }

private Q_SLOTS:
    void initTestCase() { registerSalesReportScreens(); }
    void cleanup()
    {
        document_report::previewHook() = {};
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening asks today's documents at the selected location with the profit flag; without
    // "View Profit Loss" the flag is false, the grids have no profit columns and the switch
    // says so.
    void opensWithTheProfitOfTheRight_data()
    {
        QTest::addColumn<QList<QString>>("rights");
        QTest::addColumn<bool>("profit");
        QTest::newRow("administrator") << QList<QString>() << true;
        QTest::newRow("reports without profit") << QList<QString>{u"View All Reports"_s} << false;
    }
    void opensWithTheProfitOfTheRight()
    {
        QFETCH(QList<QString>, rights);
        QFETCH(bool, profit);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        QVERIFY(open({1366, 768}, false, rights));
        QTRY_VERIFY(controller() && controller()->report() && !controller()->isLoading());
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(
            loads().first().rawQuery,
            u"from=%1&to=%1&customer=&type=All&staff=&categories=&location=L1&"
            "paymentAccounts=&addedBy=&profitReport=%2"_s.arg(today, profit ? u"true" : u"false"));
        controller()->onSegmentChanged(1);
        QTRY_VERIFY(page()->vouchers()->isVisible());
        QCOMPARE(titles(page()->vouchers()).contains(u"P.Cost"_s), profit);
        QCOMPARE(titles(page()->items()).contains(u"Total Profit"_s), profit);
        ToastRecorder toasts;
        if (!profit) {
            QCOMPARE(controller()->setShowProfit(true), false);
            QVERIFY(toasts.texts().contains(SalesReportController::notAuthorizedText.toString()));
            QVERIFY(!controller()->showProfit());
        } else {
            QVERIFY(controller()->setShowProfit(false));
            // The switch applies from the next load: the grids keep their profit till then.
            QVERIFY(titles(page()->vouchers()).contains(u"P.Cost"_s));
            controller()->getReports();
            QTRY_COMPARE(loads().size(), 2);
            QVERIFY(loads().last().rawQuery.endsWith(u"&profitReport=false"_s));
            QTRY_VERIFY(!titles(page()->vouchers()).contains(u"P.Cost"_s));
        }
    }

    void noLocationIsRefused()
    {
        QVERIFY(open());
        ToastRecorder toasts;
        controller()->selectedLocations.clear();
        controller()->getReports();
        QTRY_VERIFY(toasts.texts().contains(u"Please select at least one location"_s));
        QCOMPARE(loads().size(), 1);
    }

    // One column per account the sales paid into, after "Quantity", in order of first use; a
    // return's figures and payments are taken off, so the footers net.
    void voucherRows()
    {
        QVERIFY(open());
        controller()->onSegmentChanged(1);
        DataGrid *grid = page()->vouchers();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        const QStringList shownTitles = titles(grid);
        const qsizetype qty = shownTitles.indexOf(u"Quantity"_s);
        QCOMPARE(shownTitles.mid(qty + 1, 3),
                 (QStringList{u"Cash A/c"_s, u"Bank A/c"_s, u"UPI A/c"_s}));
        QStringList shown;
        for (int row = 0; row < 3; ++row) {
            QStringList cells;
            for (const QString &field :
                 {u"voucherNo"_s, u"type"_s, u"taxableAmount"_s, u"discountAmount"_s,
                  u"totalAmount"_s, u"qty"_s, u"Cash"_s, u"Bank"_s, u"UPI"_s})
                cells.append(cell(grid, row, field));
            shown.append(cells.join(u' '));
        }
        QCOMPARE(shown, (QStringList{u"DS-1 Sale 190 2 200 2 150 50 0"_s,
                                     u"DS-2 Sale 90 2 100 1 40 0 60"_s,
                                     u"DR-1 Return -90 -2 -100 -1 -100 0 0"_s}));
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"Cash"_s)), u"90.00"_s);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"totalAmount"_s)), u"200.00"_s);
        // The returns alone: their net is below 0 and reads red.
        const int total = grid->model()->columnOf(u"totalAmount"_s);
        QCOMPARE(grid->footer()->colour(total), ThemeHelper::roles().success);
        grid->setFilterRows({{u"type"_s, u"Equals"_s, u"Return"_s}});
        QTRY_COMPARE(grid->footerText(total), u"-100.00"_s);
        QCOMPARE(grid->footer()->colour(total), ThemeHelper::roles().danger);
    }

    // The item rows with the variation under the SKU; each staff member's part of a product,
    // kept by a later return.
    void itemRowsAndStaff()
    {
        QVERIFY(open());
        controller()->onSegmentChanged(2);
        DataGrid *grid = page()->items();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(cell(grid, 0, u"sku"_s), u"1001\n(AB12-RED)"_s);
        QCOMPARE(cell(grid, 0, u"qtyDr"_s), u"2"_s);
        QCOMPARE(cell(grid, 2, u"qtyCr"_s), u"1"_s);
        QCOMPARE(cell(grid, 2, u"totalAmount"_s), u"-100"_s);
        const auto &[sku, item] = controller()->report()->itemWise.first();
        QCOMPARE(sku, u"1001"_s);
        QCOMPARE(item.qty, 3.0);
        QCOMPARE(item.returnQty, 1.0);
        QCOMPARE(item.staffWise, (QList<std::pair<QString, sales_report::StaffPart>>{
                                     {u"U1"_s, {2, 200}}, {u"U2"_s, {1, 100}}}));
        QCOMPARE(controller()->report()->accountWise,
                 (QList<std::pair<QString, double>>{
                     {u"Cash A/c"_s, 190}, {u"Bank A/c"_s, 50}, {u"UPI A/c"_s, 60}}));
    }

    void taps()
    {
        QVERIFY(open());
        controller()->onSegmentChanged(1);
        DataGrid *vouchers = page()->vouchers();
        QTRY_COMPARE(vouchers->model()->rowCount(), 3);
        Q_EMIT vouchers->rowActivated(1);
        QTRY_COMPARE(PageStack::current(), routes::saleDetail.name.toString());
        PageStack::back();
        QTRY_VERIFY(page() && page()->isVisible());
        controller()->onSegmentChanged(2);
        DataGrid *items = page()->items();
        QTRY_COMPARE(items->model()->rowCount(), 3);
        Q_EMIT items->actionTriggered(0, u"voucher"_s);
        QTRY_COMPARE(PageStack::current(), routes::saleDetail.name.toString());
        PageStack::back();
        QTRY_VERIFY(page() && page()->isVisible());
        items->view()->setCurrentIndex(
            items->model()->index(0, items->model()->columnOf(u"item"_s)));
        Q_EMIT items->rowActivated(0);
        QTRY_COMPARE(PageStack::current(), routes::productDetail.name.toString());
    }

    void exports_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("type");
        QTest::newRow("summary") << 0 << QString() << QStringList() << QString();
        QTest::newRow("vouchers") << 1 << u"-Reports-Sales Report (Vouchers).xlsx"_s
                                  << QStringList{u"190"_s, u"10"_s, u"2"_s, u"200"_s, u"2"_s}
                                  << QString();
        QTest::newRow("item wise")
            << 2 << u"-Reports-Sales Report (Item Wise).xlsx"_s
            << QStringList{u"300"_s, u"0"_s, u"3"_s, u"1"_s, u"200"_s} << QString();
        // Only the rows the column filter keeps are written and totalled.
        QTest::newRow("vouchers, returns alone")
            << 1 << u"-Reports-Sales Report (Vouchers).xlsx"_s
            << QStringList{u"-90"_s, u"-10"_s, u"-2"_s, u"-100"_s, u"-1"_s} << u"Return"_s;
        QTest::newRow("item wise, returns alone")
            << 2 << u"-Reports-Sales Report (Item Wise).xlsx"_s
            << QStringList{u"100"_s, u"0"_s, u"0"_s, u"1"_s, u"-100"_s} << u"Return"_s;
    }
    void exports()
    {
        QFETCH(int, segment);
        QFETCH(QString, file);
        QFETCH(QStringList, totals);
        QFETCH(QString, type);
        QVERIFY(open());
        controller()->onSegmentChanged(segment);
        if (segment == 1)
            QTRY_COMPARE(page()->vouchers()->model()->rowCount(), 3);
        if (segment == 2)
            QTRY_COMPARE(page()->items()->model()->rowCount(), 3);
        if (!type.isEmpty()) {
            DataGrid *grid = segment == 1 ? static_cast<DataGrid *>(page()->vouchers())
                                          : static_cast<DataGrid *>(page()->items());
            grid->setFilterRows({{u"type"_s, u"Equals"_s, type}});
            QTRY_COMPARE(grid->state().totalRows(), 1);
        }
        QTemporaryDir folder;
        page()->exportTarget.folder = folder.path();
        page()->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(page()->exportTo(report_frame::Export::excel));
        if (file.isEmpty()) {
            QVERIFY(path.isEmpty());
            return;
        }
        QVERIFY2(path.endsWith(file), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        totals.sort();
        QCOMPARE(outside_readers::rowNumbers(read.json()[u"cells"_s].toObject(), u"Total:"_s),
                 totals);
    }

    // Reset clears the parties and lists, keeps the period, the locations and the strict mode,
    // and loads again.
    void resetKeepsPeriodLocationsAndStrictMode()
    {
        QVERIFY(open());
        SalesReportController *c = controller();
        AccountModel customer;
        customer.id = u"C1"_s;
        c->customer = customer;
        UserModel staff;
        staff.id = u"U1"_s;
        c->selectedStaff = staff;
        c->addedBy = staff;
        c->selectedCategories.assign({{u"Tea"_s, boost::json::value("C7")}});
        c->selectedPaymentAccounts.assign({{u"Cash"_s, boost::json::value("K1")}});
        c->strictFilterMode = true;
        c->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!c->isLoading());
        c->resetHandler();
        QTRY_COMPARE(loads().size(), 3);
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(loads().last().rawQuery,
                 u"from=%1&to=%1&customer=&type=All&staff=&categories=&location=L1&"
                 "paymentAccounts=&addedBy=&profitReport=true"_s.arg(today));
        QVERIFY(c->strictFilterMode());
        QCOMPARE(c->selectedLocations().size(), 1);
    }

    // Strict mode with no category drops nothing; with one chosen it keeps its lines and those
    // of products without a category, and the voucher grid stays whole. A line without a product
    // and a payment line without an account leave only themselves out of the sums, told once.
    void itemRowsUnderTheCategoryRule_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("summaries");
        const QStringList every{u"DS-1 1001 2 0 200"_s, u"DS-1  1 0 50"_s, u"DS-1 1003 1 0 200"_s,
                                u"DS-2 1005 4 0 200"_s, u"DR-1 1001 0 1 -100"_s};
        const QStringList summed{u"1001 2 1 200 100"_s, u"1003 1 0 200 0"_s, u"1005 4 0 200 0"_s};
        QTest::newRow("not strict") << false << u"spices"_s << every << summed;
        QTest::newRow("strict, none chosen") << true << QString() << every << summed;
        QTest::newRow("strict, spices")
            << true << u"spices"_s
            << QStringList{u"DS-1 1001 2 0 200"_s, u"DS-1  1 0 50"_s, u"DS-2 1005 4 0 200"_s,
                           u"DR-1 1001 0 1 -100"_s}
            << QStringList{u"1001 2 1 200 100"_s, u"1005 4 0 200 0"_s};
    }
    void itemRowsUnderTheCategoryRule()
    {
        QFETCH(bool, strict);
        QFETCH(QString, category);
        QFETCH(QStringList, items);
        QFETCH(QStringList, summaries);
        QVERIFY(open({1366, 768}, false, {}, categorised()));
        ToastRecorder toasts;
        SalesReportController *c = controller();
        c->strictFilterMode = strict;
        if (!category.isEmpty())
            c->selectedCategories.assign({{category, boost::json::value(category.toStdString())}});
        c->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!c->isLoading());
        c->onSegmentChanged(2);
        DataGrid *grid = page()->items();
        QTRY_COMPARE(grid->model()->rowCount(), items.size());
        QStringList shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            QStringList cells;
            for (const QString &field :
                 {u"voucherNo"_s, u"sku"_s, u"qtyDr"_s, u"qtyCr"_s, u"totalAmount"_s})
                cells.append(cell(grid, row, field));
            shown.append(cells.join(u' '));
        }
        QCOMPARE(shown, items);
        QStringList sums;
        for (const auto &[sku, s] : c->report()->itemWise)
            sums.append(u"%1 %2 %3 %4 %5"_s.arg(sku)
                            .arg(s.qty)
                            .arg(s.returnQty)
                            .arg(s.amount)
                            .arg(s.returnAmount));
        QCOMPARE(sums, summaries);
        QCOMPARE(c->report()->accountWise,
                 (QList<std::pair<QString, double>>{{u"Cash A/c"_s, 630}}));
        QCOMPARE(toasts.texts().count(document_report::lineWithoutProductText.toString()), 1);
        QCOMPARE(c->voucherRows().size(), 3);
    }

    // A line whose product has no SKU, or that has no quantity or no unit price, counts with
    // the missing figure as 0 (an empty SKU is summed under an empty key); the rest of its
    // document and the report still count.
    void lineWithoutAFigureCounts_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("qtyDr");
        QTest::addColumn<QString>("unitPrice");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<double>("summedQty");
        QTest::newRow("sku") << u"sku"_s << QString() << u"1"_s << u"50"_s << u"50"_s << u"250.00"_s
                             << 1.0;
        QTest::newRow("quantity") << u"quantity"_s << u"1001"_s << u"0"_s << u"50"_s << u"0"_s
                                  << u"200.00"_s << 0.0;
        QTest::newRow("unit price")
            << u"unit_price"_s << u"1001"_s << u"1"_s << u"0"_s << u"0"_s << u"200.00"_s << 1.0;
    }
    void lineWithoutAFigureCounts()
    {
        QFETCH(QString, missing);
        QJsonObject bare = saleLine(u"1001"_s, 1, 50, u"U1"_s);
        if (missing == u"sku"_s) {
            QJsonObject product = bare[u"product"_s].toObject();
            product.remove(missing);
            bare[u"product"_s] = product;
        } else {
            bare.remove(missing);
        }
        QVERIFY(open({1366, 768}, false, {},
                     reply({sale(u"DS-1"_s, false, {bare, saleLine(u"1003"_s, 2, 100, u"U1"_s)},
                                 {payment(u"Cash"_s, 250)}, 250)})));
        controller()->onSegmentChanged(2);
        DataGrid *grid = page()->items();
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QTEST(cell(grid, 0, u"sku"_s), "sku");
        QTEST(cell(grid, 0, u"qtyDr"_s), "qtyDr");
        QTEST(cell(grid, 0, u"unitPrice"_s), "unitPrice");
        QTEST(cell(grid, 0, u"totalAmount"_s), "total");
        QTEST(grid->footerText(grid->model()->columnOf(u"totalAmount"_s)), "footer");
        const auto &first = controller()->report()->itemWise.first();
        QTEST(first.first, "sku");
        QTEST(first.second.qty, "summedQty");
    }

    // No documents: the fixed columns alone, a count of 0 and every sum "0.00".
    void emptyPeriod()
    {
        QVERIFY(open({1366, 768}, false, {}, reply({})));
        controller()->onSegmentChanged(1);
        DataGrid *grid = page()->vouchers();
        QTRY_VERIFY(grid->isVisible());
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(titles(grid),
                 (QStringList{u"S.No"_s, u"Date"_s, u"Voucher No"_s, u"Type"_s, u"Customer"_s,
                              u"Taxable Amount"_s, u"Tax Amount"_s, u"Discount Amount"_s,
                              u"Total Amount"_s, u"Quantity"_s, u"P.Cost"_s, u"Total Profit"_s}));
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"sn"_s)), u"0"_s);
        for (const QString &field : {u"taxableAmount"_s, u"totalAmount"_s, u"qty"_s})
            QCOMPARE(grid->footerText(grid->model()->columnOf(field)), u"0.00"_s);
    }

    // A party, a staff member or a category holding "&", "#" or a space stays one value.
    void filterValuesStayOneValue()
    {
        QVERIFY(open());
        SalesReportController *c = controller();
        AccountModel customer;
        customer.id = u"A&B #1"_s;
        c->customer = customer;
        UserModel staff;
        staff.id = u"U 1"_s;
        c->selectedStaff = staff;
        c->selectedCategories.assign({{u"Tea"_s, boost::json::value("C#1 &2")}});
        c->getReports();
        QTRY_COMPARE(loads().size(), 2);
        const FakeServer::Request sent = loads().last();
        QCOMPARE(sent.query.queryItemValue(u"customer"_s, QUrl::FullyDecoded), u"A&B #1"_s);
        QCOMPARE(sent.query.queryItemValue(u"staff"_s, QUrl::FullyDecoded), u"U 1"_s);
        QCOMPARE(sent.query.queryItemValue(u"categories"_s, QUrl::FullyDecoded), u"C#1 &2"_s);
        QVERIFY(sent.rawQuery.contains(u"customer=A%26B%20%231&"_s));
    }

    // A reply of the wrong shape fails and the report shown stays; of two loads under way only
    // the latest applies, and the page stays busy until the earlier one is over.
    void failedAndOverlappingLoads()
    {
        QVERIFY(open());
        SalesReportController *c = controller();
        const auto shown = c->report();
        ToastRecorder toasts;
        session().server().onJson(u"GET"_s, u"reports/sales"_s, 200,
                                  R"({"success":true,"data":{"invoiceNo":"X"}})");
        c->getReports();
        QTRY_VERIFY(!toasts.texts().isEmpty());
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(c->report(), shown);
        QCOMPARE(c->voucherRows().size(), 3);

        session().server().onJson(u"GET"_s, u"reports/sales"_s, 200, period(), 1500);
        c->getReports();
        QTRY_COMPARE(loads().size(), 3);
        session().server().onJson(
            u"GET"_s, u"reports/sales"_s, 200,
            reply({sale(u"DS-9"_s, false, {saleLine(u"1001"_s, 1, 100, u"U1"_s)}, {}, 100)}));
        c->getReports();
        QTRY_COMPARE(c->voucherRows().size(), 1);
        QVERIFY(c->isLoading());
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(c->voucherRows().size(), 1);
        QCOMPARE(c->voucherRows().first().invoiceNo, std::optional<QString>(u"DS-9"_s));
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View DSR/DSEP"_s << true;
        QTest::newRow("neither") << u"Sell"_s << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QString, right);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open({1366, 768}, false, {right});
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

    // The summary of a period without documents: the period, every figure "0.00", the payment
    // table's "DUE" row alone and the item table's "TOTAL" row of zeros.
    void summaryOfAnEmptyPeriod()
    {
        QVERIFY(open({1366, 768}, false, {}, reply({})));
        const QString today = DatePeriod::text(QDate::currentDate());
        QWidget *summary = page()->findChild<QWidget *>(u"summary"_s);
        QVERIFY(summary);
        QTRY_VERIFY(summary->isVisible());
        const QStringList shown = salesTextsOf(summary);
        QVERIFY(shown.contains(u"%1 - %1"_s.arg(today)));
        for (const QString &caption : {u"Total Sales "_s, u"Sales Return"_s, u"Final"_s,
                                       u"Payment Wise (Sales)"_s, u"Item Wise (Summary)"_s})
            QVERIFY2(shown.contains(caption), qPrintable(caption));
        QVERIFY(!shown.filter(u"0.00"_s).isEmpty());
        QCOMPARE(dsr_figures::tableTexts(summary->findChild<QWidget *>(u"paymentWise"_s)),
                 (QStringList{u"Account"_s, u"Amount"_s, u"DUE"_s, u"0.00"_s}));
        QCOMPARE(dsr_figures::tableTexts(summary->findChild<QWidget *>(u"itemWise"_s)),
                 (QStringList{u"Item"_s, u"Quantity"_s, u"Amount"_s, u"TOTAL"_s, u"Sold: 0.00"_s,
                              u"Returned: 0.00"_s, u"Sales: 0.00"_s, u"Returns: 0.00"_s}));
        // The three figures, 0.00 each, read as one.
        QCOMPARE(salesTextsOf(summary->findChild<QWidget *>(u"finalTotals"_s)),
                 (QStringList{u"Total Sales"_s, u"Total Sales Returns"_s, u"Final"_s, u"0.00"_s}));
    }

    // The loaded period's summary: the sales and the return apart, the net, the accounts the
    // sales paid into, the item sold 3 and returned 1 with each staff member's part (a member
    // the business does not list reads "N/A").
    void summaryOfThePeriod()
    {
        QVERIFY(open());
        QWidget *summary = page()->findChild<QWidget *>(u"summary"_s);
        QTRY_COMPARE(salesTextsOf(summary->findChild<QWidget *>(u"finalTotals"_s)),
                     (QStringList{u"Total Sales"_s, u"Total Sales Returns"_s, u"Final"_s,
                                  u"300.00"_s, u"100.00"_s, u"200.00"_s}));
        const QStringList sales = salesTextsOf(summary->findChild<QWidget *>(u"documentTotals"_s));
        QCOMPARE(sales, (QStringList{u"Taxable Value"_s, u"Tax Value"_s, u"Discount"_s, u"280.00"_s,
                                     u"20.00"_s, u"4.00"_s, u"Total Amount"_s, u"Total Quantity"_s,
                                     u"300.00"_s, u"3.00"_s}));
        QVERIFY(salesTextsOf(summary->findChild<QWidget *>(u"returnTotals"_s))
                    .contains(u"Total Amount (SR)"_s));
        QCOMPARE(dsr_figures::tableTexts(summary->findChild<QWidget *>(u"paymentWise"_s)),
                 (QStringList{u"Account"_s, u"Amount"_s, u"Cash A/c"_s, u"190.00"_s, u"Bank A/c"_s,
                              u"50.00"_s, u"UPI A/c"_s, u"60.00"_s, u"DUE"_s, u"0.00"_s}));
        const QList<QList<dsr_figures::Cell>> items =
            dsr_figures::tableCells(summary->findChild<QWidget *>(u"itemWise"_s));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0][0].text, u"Item 1001"_s);
        QCOMPARE(items[0][0].below, u"1001"_s);
        const dsr_figures::Cell &quantity = items[0][1];
        QCOMPARE(quantity.text, u"3.00 - 1.00"_s);
        QCOMPARE(quantity.pieces.first().second, QColor::fromRgb(0xFF3BCF88));
        QCOMPARE(quantity.pieces.last().second, QColor::fromRgb(0xFFF6761A));
        const QString unknown = u"N/A"_s;
        const QString first = controller()->staffNames.value(u"U1"_s, unknown);
        const QString second = controller()->staffNames.value(u"U2"_s, unknown);
        using Line = dsr_figures::Cell::Line;
        QCOMPARE(quantity.lines, (QList<Line>{{first, u"2.00"_s}, {second, u"1.00"_s}}));
        QCOMPARE(items[0][2].lines,
                 (QList<Line>{{QString(), u"200.00"_s}, {QString(), u"100.00"_s}}));
        // The TOTAL row: the label at the start, the sum at the end, sold green, returned orange.
        QCOMPARE(items[1][0].text, u"TOTAL"_s);
        QCOMPARE(items[1][1].lines,
                 (QList<Line>{{u"Sold: "_s, u"3.00"_s, QColor::fromRgb(0xFF3BCF88)},
                              {u"Returned: "_s, u"1.00"_s, QColor::fromRgb(0xFFF6761A)}}));
        QCOMPARE(items[1][2].lines,
                 (QList<Line>{{u"Sales: "_s, u"300.00"_s, QColor::fromRgb(0xFF3BCF88)},
                              {u"Returns: "_s, u"100.00"_s, QColor::fromRgb(0xFFF6761A)}}));
    }

    // The figures as the summary writes them: two decimals, no grouping; returns larger than
    // the documents give a negative final, still green; a return suffix only above 0; the
    // purchase twin's item cells centred, without staff lines or a "TOTAL" row.
    void summaryFigures_data()
    {
        QTest::addColumn<bool>("purchases");
        QTest::addColumn<double>("sold");
        QTest::addColumn<double>("returned");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("quantity");
        QTest::newRow("sold 5, returned 1")
            << false << 5.0 << 1.0 << u"1200.00"_s << u"5.00 - 1.00"_s;
        QTest::newRow("returns larger") << false << 1.0 << 0.0 << u"-150.00"_s << u"1.00"_s;
        QTest::newRow("purchase twin") << true << 2.0 << 2.0 << u"-150.00"_s << u"2.00 - 2.00"_s;
    }
    void summaryFigures()
    {
        QFETCH(bool, purchases);
        QFETCH(double, sold);
        QFETCH(double, returned);
        QFETCH(QString, final);
        QFETCH(QString, quantity);
        document_report::SummaryFigures figures{.from = u"01-04-2026"_s, .to = u"30-04-2026"_s};
        figures.documents.total = final == u"-150.00"_s ? 50 : 1234.5;
        figures.returns.total = final == u"-150.00"_s ? 200 : 34.5;
        figures.items.append({.sku = u"AB12"_s,
                              .qty = sold,
                              .returnQty = returned,
                              .amount = sold * 10,
                              .returnAmount = returned * 10,
                              .staff = {{u"N/A"_s, sold, sold * 10}}});
        const document_report::SummaryTexts &texts =
            purchases ? purchase_report::SummaryView::texts : sales_report::SummaryView::texts;
        std::unique_ptr<QWidget> panel(document_report::summaryPanel(figures, texts));
        panel->resize(1200, 900);
        panel->show();
        const QStringList finals = salesTextsOf(panel->findChild<QWidget *>(u"finalTotals"_s));
        QCOMPARE(finals.last(), final);
        const QList<QList<dsr_figures::Cell>> items =
            dsr_figures::tableCells(panel->findChild<QWidget *>(u"itemWise"_s));
        QCOMPARE(items.size(), purchases ? 1 : 2);
        QCOMPARE(items[0][0].text, u"N/A"_s);
        QCOMPARE(items[0][1].text, quantity);
        QCOMPARE(items[0][1].align,
                 purchases ? Qt::Alignment(Qt::AlignCenter) : Qt::Alignment(Qt::AlignRight));
        QCOMPARE(items[0][1].lines.isEmpty(), purchases);
        QCOMPARE(document_report::amountText(1234.5), u"1234.50"_s);
    }

    // A fresh report's print options: every box ticked, "7" and "40"; the items field keeps
    // digits only; boxes unticked and "Cancel" stay unticked when it opens again, and the
    // printed table lacks their columns; the preview is titled "Sales Report"; a report opened
    // anew starts from the initial options.
    void printOptions()
    {
        QVERIFY(open());
        QByteArray previewed;
        QString title;
        document_report::previewHook() = [&](const QByteArray &pdf, const QString &t) {
            previewed = pdf;
            title = t;
        };
        auto *panel = qobject_cast<sales_report::PrintOptionsView *>(page()->printPdfHandler());
        QVERIFY(panel);
        const QList<QCheckBox *> boxes = panel->findChildren<QCheckBox *>();
        QStringList labels;
        for (const QCheckBox *box : boxes) {
            QVERIFY2(box->isChecked(), qPrintable(box->text()));
            labels.append(box->text());
        }
        QCOMPARE(labels,
                 SalesReportController::pdfHeaderOptions + SalesReportController::pdfTableOptions);
        QCOMPARE(panel->fontSizeField()->text(), u"7"_s);
        QCOMPARE(panel->itemsPerPageField()->text(), u"40"_s);
        panel->itemsPerPageField()->clear();
        QTest::keyClicks(panel->itemsPerPageField(), u"1a2"_s);
        QCOMPARE(panel->itemsPerPageField()->text(), u"12"_s);
        QCOMPARE(controller()->pdfItemsPerPage(), 12);
        panel->findChild<QCheckBox *>(u"Customer"_s)->click();
        panel->findChild<QCheckBox *>(u"Quantity"_s)->click();
        panel->findChild<SideDialogueWrapper *>()->cancelButton()->click();
        QTRY_VERIFY(!panel->isVisible());

        panel = qobject_cast<sales_report::PrintOptionsView *>(page()->printPdfHandler());
        QVERIFY(!panel->findChild<QCheckBox *>(u"Customer"_s)->isChecked());
        QVERIFY(!panel->findChild<QCheckBox *>(u"Quantity"_s)->isChecked());
        QVERIFY(panel->findChild<QCheckBox *>(u"Date"_s)->isChecked());
        QCOMPARE(panel->itemsPerPageField()->text(), u"12"_s);
        QVERIFY(panel->print());
        QTRY_VERIFY(!previewed.isEmpty());
        QCOMPARE(title, u"Sales Report"_s);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sales.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(previewed);
        file.close();
        const QString text =
            QString::fromUtf8(
                outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).out)
                .simplified();
        if (!text.isEmpty()) {
            QVERIFY2(text.contains(u"S/n Date Invoice No Taxable Amount Tax Amount Discount "
                                   u"Amount Total Amount"_s),
                     qPrintable(text));
            QVERIFY(!text.contains(u"Rahul Nair"_s));
        }

        PageStack::back();
        QTRY_VERIFY(!controller());
        PageStack::push(routes::salesReport);
        QTRY_VERIFY(controller());
        QCOMPARE(controller()->pdfHeaders(), SalesReportController::pdfHeaderOptions);
        QCOMPARE(controller()->pdfTables(), SalesReportController::pdfTableOptions);
        QCOMPARE(controller()->pdfFontSizeController(), u"7"_s);
        QCOMPARE(controller()->pdfItemsPerPage(), 40);
    }

    // A font size that is empty, a point or not above 1, or items per page empty or 0, are
    // refused under their field: the panel stays and nothing is printed.
    void printOptionsRefused_data()
    {
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<QString>("items");
        QTest::newRow("font empty") << QString() << u"40"_s;
        QTest::newRow("font a point") << u"."_s << u"40"_s;
        QTest::newRow("font 1") << u"1"_s << u"40"_s;
        QTest::newRow("font below 1") << u"0.5"_s << u"40"_s;
        QTest::newRow("items empty") << u"7"_s << QString();
        QTest::newRow("items 0") << u"7"_s << u"0"_s;
    }
    void printOptionsRefused()
    {
        QFETCH(QString, fontSize);
        QFETCH(QString, items);
        QVERIFY(open());
        bool previewed = false;
        document_report::previewHook() = [&](const QByteArray &, const QString &) {
            previewed = true;
        };
        auto *panel = qobject_cast<sales_report::PrintOptionsView *>(page()->printPdfHandler());
        QTRY_VERIFY(panel->isVisible());
        panel->fontSizeField()->setText(fontSize);
        panel->itemsPerPageField()->setText(items);
        QVERIFY(!panel->print());
        const bool fontRefused = !document_report::parseFontSize(fontSize);
        QCOMPARE(panel->fontSizeError()->text().isEmpty(), !fontRefused);
        QCOMPARE(panel->itemsPerPageError()->text().isEmpty(), fontRefused);
        QTest::qWait(50);
        QVERIFY(panel->isVisible());
        QVERIFY(!previewed);
        // Mending the field clears its refusal.
        panel->fontSizeField()->setText(u"7"_s);
        panel->itemsPerPageField()->setText(u"40"_s);
        QVERIFY(panel->fontSizeError()->text().isEmpty());
        QVERIFY(panel->itemsPerPageError()->text().isEmpty());
    }

    // The document is the report as it stood at "Print": a load that ends while it is being
    // written changes nothing in it.
    void printedFromTheSnapshot()
    {
        QVERIFY(open());
        QByteArray previewed;
        document_report::previewHook() = [&](const QByteArray &pdf, const QString &) {
            previewed = pdf;
        };
        auto *panel = qobject_cast<sales_report::PrintOptionsView *>(page()->printPdfHandler());
        QVERIFY(panel->print());
        controller()->report = std::make_shared<const sales_report::Report>();
        QTRY_VERIFY(!previewed.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(u"sales.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(previewed);
        file.close();
        const QString text =
            QString::fromUtf8(
                outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).out)
                .simplified();
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY2(text.contains(u"Total Sale Total Sale Return Final 300.00 100.00 200.00"_s),
                 qPrintable(text));
        QVERIFY(text.contains(u"DS-2"_s));
    }

    // A sale's row as printed: its local time as "dd-MM-yyyy h:mm AM", the quantities of its
    // lines, a sale without lines 0; returns are not invoice rows.
    void printedSales()
    {
        QVERIFY(open());
        std::shared_ptr<const sales_report::Report> loaded = controller()->report();
        auto report = std::make_shared<sales_report::Report>(*loaded);
        SaleModel bare = report->documents.first();
        bare.itemLines.reset();
        report->documents.append(bare);
        controller()->report = std::shared_ptr<const sales_report::Report>(report);
        const document_report::PrintSnapshot s =
            sales_report::PrintOptionsView::snapshotOf(*controller());
        QCOMPARE(s.invoices.size(), 3);
        QCOMPARE(s.invoices[0].date, u"04-10-2026 10:00 AM"_s);
        QCOMPARE(s.invoices[0].invoiceNo, u"DS-1"_s);
        QCOMPARE(s.invoices[0].party, u"Rahul Nair"_s);
        QCOMPARE(s.invoices[0].quantity, 2.0);
        QCOMPARE(s.invoices[2].quantity, 0.0);
        QCOMPARE(s.figures.documents.total, 300.0);
        QCOMPARE(s.options.itemsPerPage, 40);
        QCOMPARE(s.options.fontSize, 7.0);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(size, dark));
        const bool isSmall = size.width() < 768;
        if (!isSmall) {
            controller()->onSegmentChanged(1);
            QTRY_COMPARE(page()->vouchers()->model()->rowCount(), 3);
        }
        const QStringList shown = isSmall ? QStringList{u"Sales Report"_s}
                                          : QStringList{u"Sales Report"_s, u"DS-1"_s, u"DR-1"_s};
        const auto missing = [this, shown] { return look_test::missingFrom(page(), shown, {}); };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"sales_report"_s, dark, size);
        if (!isSmall) {
            controller()->onSegmentChanged(0);
            QTRY_VERIFY(page()->findChild<QWidget *>(u"summary"_s)->isVisible());
            look_visit::picture(*m_visit, u"sales_report_summary"_s, dark, size);
            auto *options = page()->printPdfHandler();
            const auto unseen = [options] {
                return look_test::missingFrom(options,
                                              {u"Print Options"_s, u"Invoices Table Headers"_s,
                                               u"Tables"_s, u"Font Size"_s, u"Print"_s},
                                              {});
            };
            QTRY_VERIFY2(unseen().isEmpty(), qPrintable(unseen()));
            look_visit::picture(*m_visit, u"sales_report_print_options"_s, dark, size);
        }
    }
};

ORVANE_TEST_MAIN(TstSalesReport)
#include "tst_sales_report.moc"
