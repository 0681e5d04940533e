// The purchase report as a user meets it over the fake server: nothing asked on opening, the
// query of "Filter" with every filter set and Reset's, no location refused, the voucher rows of a
// return netted against the purchases, the item rows and the summaries under the strict category
// rule, a line without a product or a payment line without an account skipping only itself, the
// taps that open a document or a product, the exports of each tab, the right that opens the page,
// the small window's notice and the pictures in light and dark.
#include "app/core/container.h"
#include "app/modules/dsr/views/dsr_figures.h"
#include "app/modules/purchase_report/controllers/purchase_report_controller.h"
#include "app/modules/purchase_report/purchase_report_screens.h"
#include "app/modules/purchase_report/views/print_options_view.h"
#include "app/modules/purchase_report/views/purchase_report_view.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/date_periods.h"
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

namespace purchase_report_test {

QJsonObject productOf(const QString &sku, const QString &category)
{
    QJsonObject p{{u"_id"_s, QString(u"P-"_s + sku)},
                  {u"sku"_s, sku},
                  {u"name"_s, QString(u"Item "_s + sku)},
                  {u"isStockManaged"_s, true},
                  {u"isEnabled"_s, true},
                  {u"isVariable"_s, false},
                  {u"isPriceFixed"_s, false}};
    if (!category.isEmpty())
        p[u"category"_s] = QJsonObject{{u"_id"_s, category}, {u"name"_s, category}};
    return p;
}

QJsonObject lineOf(const QJsonValue &product, double qty, double price, double tax = 0)
{
    return {
        {u"product"_s, product}, {u"qty"_s, qty}, {u"unit_price"_s, price}, {u"item_tax"_s, tax}};
}

QJsonObject paid(const QString &account, double amount)
{
    QJsonObject line{{u"amount"_s, amount}};
    if (!account.isEmpty())
        line[u"to"_s] = QJsonObject{{u"_id"_s, account}, {u"name"_s, account}};
    return line;
}

QJsonObject document(const QString &number, bool returned, QJsonArray lines, QJsonArray payments,
                     double taxable, double tax, double discount, double total)
{
    return {{u"_id"_s, QString(u"D-"_s + number)},
            {u"voucherNo"_s, number},
            {u"isPurchaseReturn"_s, returned},
            {u"isPaid"_s, true},
            {u"purchaseDate"_s, u"2026-11-04T10:00:00.000Z"_s},
            {u"supplier"_s, QJsonObject{{u"_id"_s, u"S1"_s}, {u"name"_s, u"Malabar Agencies"_s}}},
            {u"taxableValue"_s, taxable},
            {u"taxValue"_s, tax},
            {u"discount"_s, discount},
            {u"finalTotal"_s, total},
            {u"itemLines"_s, lines},
            {u"paymentLines"_s, payments}};
}

// Two purchases (pepper and tea; rice without a category; a line whose product is gone) paid
// into cash and the bank, one through a line of no account, and a return of pepper.
QByteArray month()
{
    const QJsonObject pepper = productOf(u"1001"_s, u"spices"_s);
    const QJsonObject tea = productOf(u"1003"_s, u"beverages"_s);
    const QJsonObject rice = productOf(u"1005"_s, QString());
    const QJsonArray documents{
        document(u"PV-1"_s, false,
                 {lineOf(pepper, 2, 100, 10), lineOf(QJsonValue::Null, 1, 50), lineOf(tea, 1, 200)},
                 {paid(QString(), 20), paid(u"Cash"_s, 300)}, 380, 20, 5, 400),
        document(u"PV-2"_s, false, {lineOf(rice, 4, 50), lineOf(pepper, 1, 100)},
                 {paid(u"Bank"_s, 250), paid(u"Cash"_s, 50)}, 280, 20, 0, 300),
        document(u"PR-1"_s, true, {lineOf(pepper, 1, 100)}, {paid(u"Cash"_s, 100)}, 90, 10, 2,
                 100)};
    return QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, documents}}).toJson();
}

// The texts a part of the summary shows, each once (a text's accessible name repeats it).
QStringList purchaseTextsOf(const QWidget *root)
{
    QStringList out;
    for (const QString &text : look_test::shownTexts(root))
        if (out.isEmpty() || out.last() != text)
            out.append(text);
    return out;
}

} // namespace purchase_report_test

using namespace purchase_report_test;

class TstPurchaseReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/v2/purchase"_s, 200, month());
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        PageStack::push(routes::purchaseReport);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return page() != nullptr; }) : true;
    }
    bool loaded()
    {
        controller()->getReports();
        return QTest::qWaitFor(
            [this] { return controller()->report() && !controller()->isLoading(); });
    }
    SessionFixture &session() { return *m_visit->session; }
    PurchaseReportController *controller() const
    {
        return Container::find<PurchaseReportController>();
    }
    PurchaseReportView *page() const
    {
        return PageStack::navigator()->findChild<PurchaseReportView *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/v2/purchase"_s);
    }
    static QString cell(const DataGrid *grid, int row, const QString &field)
    {
        return grid->model()->text(row, grid->model()->columnOf(field));
    }
    static QString footer(const DataGrid *grid, const QString &field)
    {
        return grid->footerText(grid->model()->columnOf(field));
    }

private Q_SLOTS:
    void initTestCase() { registerPurchaseReportScreens(); }
    void cleanup()
    {
        document_report::previewHook() = {};
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening asks nothing; "Filter" sends the parts in their order, every value one value;
    // Reset keeps the period, the locations and the strict mode and loads again.
    void queries()
    {
        QVERIFY(open());
        QTest::qWait(200);
        QCOMPARE(loads().size(), 0);
        const QString today = DatePeriod::text(QDate::currentDate());
        QVERIFY(loaded());
        QCOMPARE(loads().last().rawQuery, u"limit=&from=%1&to=%1&location=L1"_s.arg(today));

        PurchaseReportController *c = controller();
        AccountModel supplier;
        supplier.id = u"A&B #1"_s;
        c->selectedSupplier = supplier;
        c->search = u"PV 1"_s;
        UserModel user;
        user.id = u"U1"_s;
        c->addedBy = user;
        c->selectedCategories.assign({{u"Spices"_s, boost::json::value("C1")}});
        c->selectedPaymentAccounts.assign(
            {{u"Cash"_s, boost::json::value("K1")}, {u"Bank"_s, boost::json::value("K2")}});
        c->isStrictFilter = true;
        c->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery,
                 u"limit=&supplier=A%26B%20%231&search=PV%201&from=%1&to=%1&addedBy=U1&"
                 "location=L1&category=C1&paymentAccount=K1%2CK2"_s.arg(today));
        QTRY_VERIFY(!c->isLoading());
        c->resetHandler();
        QTRY_COMPARE(loads().size(), 3);
        QCOMPARE(loads().last().rawQuery, u"limit=&from=%1&to=%1&location=L1"_s.arg(today));
        QVERIFY(c->isStrictFilter());
        QCOMPARE(c->selectedLocations().size(), 1);
    }

    void noLocationIsRefused()
    {
        QVERIFY(open());
        ToastRecorder toasts;
        controller()->selectedLocations.clear();
        controller()->getReports();
        QTRY_VERIFY(toasts.texts().contains(u"Please select at least one location"_s));
        QCOMPARE(loads().size(), 0);
    }

    // A return's figures are taken off the purchases', so every footer nets.
    void voucherRows()
    {
        QVERIFY(open());
        QVERIFY(loaded());
        controller()->onSegmentChanged(1);
        DataGrid *grid = page()->vouchers();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QStringList shown;
        for (int row = 0; row < 3; ++row) {
            QStringList cells;
            for (const QString &field :
                 {u"voucherNo"_s, u"type"_s, u"taxableAmount"_s, u"taxAmount"_s,
                  u"discountAmount"_s, u"totalAmount"_s, u"qty"_s})
                cells.append(cell(grid, row, field));
            shown.append(cells.join(u' '));
        }
        QCOMPARE(shown,
                 (QStringList{u"PV-1 Purchase 380 20 5 400 4"_s, u"PV-2 Purchase 280 20 0 300 5"_s,
                              u"PR-1 Return -90 -10 -2 -100 -1"_s}));
        QCOMPARE(footer(grid, u"totalAmount"_s), u"600.00"_s);
        QCOMPARE(footer(grid, u"qty"_s), u"8.00"_s);
        QCOMPARE(footer(grid, u"sn"_s), u"3"_s);
        QCOMPARE(footer(grid, u"date"_s), u"Total"_s);
        const int total = grid->model()->columnOf(u"totalAmount"_s);
        QCOMPARE(grid->footer()->colour(total), ThemeHelper::roles().success);
        // The returns alone: their net is below 0 and reads red.
        grid->setFilterRows({{u"type"_s, u"Equals"_s, u"Return"_s}});
        QTRY_COMPARE(footer(grid, u"totalAmount"_s), u"-100.00"_s);
        QCOMPARE(grid->footer()->colour(total), ThemeHelper::roles().danger);
    }

    // Strict mode with no category drops nothing; with one chosen it keeps its lines and those
    // of products without a category, and the voucher grid stays whole. A line without a
    // product leaves only itself out of the summaries, told once.
    void itemRowsAndSummaries_data()
    {
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("summaries");
        QTest::newRow("not strict")
            << false << u"spices"_s
            << QStringList{u"PV-1 Item 1001 2 0 200"_s, u"PV-1  1 0 50"_s,
                           u"PV-1 Item 1003 1 0 200"_s, u"PV-2 Item 1005 4 0 200"_s,
                           u"PV-2 Item 1001 1 0 100"_s, u"PR-1 Item 1001 0 1 -100"_s}
            << QStringList{u"1001 3 1 300 100"_s, u"1003 1 0 200 0"_s, u"1005 4 0 200 0"_s};
        QTest::newRow("strict, none chosen")
            << true << QString()
            << QStringList{u"PV-1 Item 1001 2 0 200"_s, u"PV-1  1 0 50"_s,
                           u"PV-1 Item 1003 1 0 200"_s, u"PV-2 Item 1005 4 0 200"_s,
                           u"PV-2 Item 1001 1 0 100"_s, u"PR-1 Item 1001 0 1 -100"_s}
            << QStringList{u"1001 3 1 300 100"_s, u"1003 1 0 200 0"_s, u"1005 4 0 200 0"_s};
        QTest::newRow("strict, spices")
            << true << u"spices"_s
            << QStringList{u"PV-1 Item 1001 2 0 200"_s, u"PV-1  1 0 50"_s,
                           u"PV-2 Item 1005 4 0 200"_s, u"PV-2 Item 1001 1 0 100"_s,
                           u"PR-1 Item 1001 0 1 -100"_s}
            << QStringList{u"1001 3 1 300 100"_s, u"1005 4 0 200 0"_s};
    }
    void itemRowsAndSummaries()
    {
        QFETCH(bool, strict);
        QFETCH(QString, category);
        QFETCH(QStringList, items);
        QFETCH(QStringList, summaries);
        QVERIFY(open());
        ToastRecorder toasts;
        PurchaseReportController *c = controller();
        c->isStrictFilter = strict;
        if (!category.isEmpty())
            c->selectedCategories.assign({{category, boost::json::value(category.toStdString())}});
        QVERIFY(loaded());
        c->onSegmentChanged(2);
        DataGrid *grid = page()->items();
        QTRY_COMPARE(grid->model()->rowCount(), items.size());
        QStringList shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            QStringList cells;
            for (const QString &field :
                 {u"voucherNo"_s, u"item"_s, u"qtyDr"_s, u"qtyCr"_s, u"totalAmount"_s})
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
        // Cash 300 + 50 (the line of no account skipped alone), the bank 250; no returns.
        QCOMPARE(c->report()->accountWise,
                 (QList<std::pair<QString, double>>{{u"Cash"_s, 350}, {u"Bank"_s, 250}}));
        QCOMPARE(toasts.texts().count(document_report::lineWithoutProductText.toString()), 1);
        QCOMPARE(c->voucherRows().size(), 3);
    }

    // A voucher row opens its document; an item row's number its document, any other cell the
    // product.
    void taps()
    {
        QVERIFY(open());
        QVERIFY(loaded());
        controller()->onSegmentChanged(1);
        DataGrid *vouchers = page()->vouchers();
        QTRY_COMPARE(vouchers->model()->rowCount(), 3);
        Q_EMIT vouchers->rowActivated(2);
        QTRY_COMPARE(PageStack::current(), routes::purchaseDetail.name.toString());
        PageStack::back();
        QTRY_VERIFY(page() && page()->isVisible());
        controller()->onSegmentChanged(2);
        DataGrid *items = page()->items();
        QTRY_COMPARE(items->model()->rowCount(), 6);
        Q_EMIT items->actionTriggered(0, u"voucher"_s);
        QTRY_COMPARE(PageStack::current(), routes::purchaseDetail.name.toString());
        PageStack::back();
        QTRY_VERIFY(page() && page()->isVisible());
        items->view()->setCurrentIndex(
            items->model()->index(0, items->model()->columnOf(u"item"_s)));
        Q_EMIT items->rowActivated(0);
        QTRY_COMPARE(PageStack::current(), routes::productDetail.name.toString());
    }

    // Each tab's workbook totals its listed columns over every filtered row; the summary tab
    // exports nothing.
    void exports_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("summary") << 0 << QString() << QStringList();
        QTest::newRow("vouchers") << 1 << u"-Reports-Purchase Report (Vouchers).xlsx"_s
                                  << QStringList{u"570"_s, u"30"_s, u"3"_s, u"600"_s, u"8"_s};
        QTest::newRow("item wise") << 2
                                   << u"-Reports-Purchase Report (Item Wise)"_s
                                      ".xlsx"_s
                                   << QStringList{u"600"_s, u"10"_s, u"9"_s, u"1"_s, u"650"_s};
    }
    void exports()
    {
        QFETCH(int, segment);
        QFETCH(QString, file);
        QFETCH(QStringList, totals);
        QVERIFY(open());
        QVERIFY(loaded());
        controller()->onSegmentChanged(segment);
        QTemporaryDir folder;
        page()->exportTarget.folder = folder.path();
        page()->exportTarget.open = [](const QString &) {};
        if (segment == 1)
            QTRY_COMPARE(page()->vouchers()->model()->rowCount(), 3);
        if (segment == 2)
            QTRY_COMPARE(page()->items()->model()->rowCount(), 6);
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

    // A line without SKU, price or quantity counts 0 where it stands; no documents: a count of 0
    // and every sum "0.00".
    void linesWithoutFiguresAndAnEmptyPeriod()
    {
        QVERIFY(open());
        QJsonObject product = productOf(u"1009"_s, QString());
        product.remove(u"sku"_s);
        const QJsonArray bare{document(
            u"PV-7"_s, false,
            {QJsonObject{{u"product"_s, product}}, lineOf(productOf(u"1001"_s, {}), 2, 100)},
            {paid(u"Cash"_s, 200)}, 200, 0, 0, 200)};
        session().server().onJson(
            u"GET"_s, u"reports/v2/purchase"_s, 200,
            QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, bare}}).toJson());
        QVERIFY(loaded());
        controller()->onSegmentChanged(2);
        DataGrid *items = page()->items();
        QTRY_COMPARE(items->model()->rowCount(), 2);
        QCOMPARE(cell(items, 0, u"qtyDr"_s), u"0"_s);
        QCOMPARE(cell(items, 0, u"totalAmount"_s), u"0"_s);
        QCOMPARE(footer(items, u"totalAmount"_s), u"200.00"_s);
        QCOMPARE(controller()->report()->itemWise.first().first, QString());

        session().server().onJson(u"GET"_s, u"reports/v2/purchase"_s, 200,
                                  R"({"success":true,"data":[]})");
        QVERIFY(loaded());
        QTRY_VERIFY(controller()->voucherRows().isEmpty());
        controller()->onSegmentChanged(1);
        DataGrid *vouchers = page()->vouchers();
        QTRY_VERIFY(vouchers->isVisible());
        QCOMPARE(footer(vouchers, u"sn"_s), u"0"_s);
        for (const QString &field : {u"taxableAmount"_s, u"totalAmount"_s, u"qty"_s})
            QCOMPARE(footer(vouchers, field), u"0.00"_s);
    }

    // A reply of the wrong shape fails and the report shown stays; of two loads under way only
    // the latest applies, and the page stays busy until the earlier one is over.
    void failedAndOverlappingLoads()
    {
        QVERIFY(open());
        QVERIFY(loaded());
        PurchaseReportController *c = controller();
        const auto shown = c->report();
        ToastRecorder toasts;
        session().server().onJson(u"GET"_s, u"reports/v2/purchase"_s, 200,
                                  R"({"success":true,"data":{"voucherNo":"X"}})");
        c->getReports();
        QTRY_VERIFY(!toasts.texts().isEmpty());
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(c->report(), shown);
        QCOMPARE(c->voucherRows().size(), 3);

        session().server().onJson(u"GET"_s, u"reports/v2/purchase"_s, 200, month(), 1500);
        c->getReports();
        QTRY_COMPARE(loads().size(), 3);
        const QJsonArray latest{document(u"PV-9"_s, false, {}, {}, 0, 0, 0, 10)};
        session().server().onJson(
            u"GET"_s, u"reports/v2/purchase"_s, 200,
            QJsonDocument(QJsonObject{{u"success"_s, true}, {u"data"_s, latest}}).toJson());
        c->getReports();
        QTRY_COMPARE(c->voucherRows().size(), 1);
        QVERIFY(c->isLoading());
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(c->voucherRows().size(), 1);
        QCOMPARE(c->voucherRows().first().voucherNo, std::optional<QString>(u"PV-9"_s));
    }

    // The summary under the purchase report's own captions: empty until "Filter", then the
    // period's purchases and return apart, the accounts paid and the items without a "TOTAL".
    void summary()
    {
        QVERIFY(open());
        QWidget *summary = page()->findChild<QWidget *>(u"summary"_s);
        QTRY_VERIFY(summary && summary->isVisible());
        QCOMPARE(dsr_figures::tableTexts(summary->findChild<QWidget *>(u"paymentWise"_s)),
                 (QStringList{u"Account"_s, u"Amount"_s, u"DUE"_s, u"0.00"_s}));
        QCOMPARE(dsr_figures::tableTexts(summary->findChild<QWidget *>(u"itemWise"_s)),
                 (QStringList{u"Item"_s, u"Quantity"_s, u"Amount"_s}));
        QVERIFY(loaded());
        const QStringList shown = purchaseTextsOf(summary);
        for (const QString &caption :
             {u"Total Purchase "_s, u"Purchase Return"_s, u"Total Purchases"_s,
              u"Total Purchase Returns"_s, u"Payment Wise (Purchases)"_s, u"Total Amount (SR)"_s})
            QVERIFY2(shown.contains(caption), qPrintable(caption));
        QCOMPARE(purchaseTextsOf(summary->findChild<QWidget *>(u"finalTotals"_s)).mid(3),
                 (QStringList{u"700.00"_s, u"100.00"_s, u"600.00"_s}));
        QCOMPARE(dsr_figures::tableTexts(summary->findChild<QWidget *>(u"paymentWise"_s)),
                 (QStringList{u"Account"_s, u"Amount"_s, u"Cash"_s, u"350.00"_s, u"Bank"_s,
                              u"250.00"_s, u"DUE"_s, u"0.00"_s}));
        const QStringList items =
            dsr_figures::tableTexts(summary->findChild<QWidget *>(u"itemWise"_s));
        QVERIFY2(items.contains(u"3.00 - 1.00"_s), qPrintable(items.join(u'|')));
        QVERIFY(!items.contains(u"TOTAL"_s));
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

    // The purchase report's print options: "Supplier", "Purchase Table", "Purchase Return
    // Table", "Font Size" alone (40 a table always); "Print" shows "Purchase Report".
    void printOptions()
    {
        QVERIFY(open());
        QString title;
        document_report::previewHook() = [&](const QByteArray &, const QString &t) { title = t; };
        auto *panel = qobject_cast<purchase_report::PrintOptionsView *>(page()->printPdfHandler());
        QVERIFY(panel);
        QStringList labels;
        for (const QCheckBox *box : panel->findChildren<QCheckBox *>()) {
            QVERIFY(box->isChecked());
            labels.append(box->text());
        }
        QCOMPARE(labels.size(), 15);
        for (const QString &label :
             {u"Supplier"_s, u"Purchase Table"_s, u"Purchase Return Table"_s})
            QVERIFY(labels.contains(label));
        QVERIFY(!labels.contains(u"Customer"_s));
        QCOMPARE(panel->fontSizeField()->text(), u"7"_s);
        QVERIFY(!panel->itemsPerPageField());
        QCOMPARE(controller()->pdfItemsPerPage(), 40);
        QVERIFY(panel->print());
        QTRY_COMPARE(title, u"Purchase Report"_s);
    }

    // A purchase's row as printed: the quantities of its lines with one missing counted none,
    // an absent taxable value 0, no supplier an empty name; returns are not invoice rows.
    void printedPurchases()
    {
        QVERIFY(open());
        PurchaseModel bought;
        bought.voucherNo = u"PV-9"_s;
        bought.finalTotal = 120;
        for (const std::optional<double> qty :
             {std::optional<double>(2), std::optional<double>(), std::optional<double>(3)}) {
            purchase_model::ItemLine line;
            line.qty = qty;
            bought.itemLines = bought.itemLines.value_or(QList<purchase_model::ItemLine>()) << line;
        }
        PurchaseModel returned;
        returned.isPurchaseReturn = true;
        auto report = std::make_shared<purchase_report::Report>();
        report->documents = {bought, returned};
        controller()->report = std::shared_ptr<const purchase_report::Report>(report);
        const document_report::PrintSnapshot s =
            purchase_report::PrintOptionsView::snapshotOf(*controller());
        QCOMPARE(s.invoices.size(), 1);
        QCOMPARE(s.invoices[0].quantity, 5.0);
        QCOMPARE(s.invoices[0].taxable, 0.0);
        QCOMPARE(s.invoices[0].total, 120.0);
        QCOMPARE(s.invoices[0].party, QString());
        QCOMPARE(s.invoices[0].date, QString());
        QCOMPARE(s.options.itemsPerPage, 40);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(size, dark));
        const bool isSmall = size.width() < 768;
        if (!isSmall) {
            QVERIFY(loaded());
            controller()->onSegmentChanged(1);
            QTRY_COMPARE(page()->vouchers()->model()->rowCount(), 3);
        }
        const QStringList shown = isSmall ? QStringList{u"Purchase Report"_s}
                                          : QStringList{u"Purchase Report"_s, u"PV-1"_s, u"PR-1"_s};
        const auto missing = [this, shown] { return look_test::missingFrom(page(), shown, {}); };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"purchase_report"_s, dark, size);
        if (!isSmall) {
            controller()->onSegmentChanged(0);
            QTRY_VERIFY(page()->findChild<QWidget *>(u"summary"_s)->isVisible());
            look_visit::picture(*m_visit, u"purchase_report_summary"_s, dark, size);
            auto *options = page()->printPdfHandler();
            const auto unseen = [options] {
                return look_test::missingFrom(options,
                                              {u"Print Options"_s, u"Invoices Table Headers"_s,
                                               u"Tables"_s, u"Font Size"_s, u"Print"_s},
                                              {});
            };
            QTRY_VERIFY2(unseen().isEmpty(), qPrintable(unseen()));
            look_visit::picture(*m_visit, u"purchase_report_print_options"_s, dark, size);
        }
    }
};

ORVANE_TEST_MAIN(TstPurchaseReport)
#include "tst_purchase_report.moc"
