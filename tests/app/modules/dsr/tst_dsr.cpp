// The daily sales report: its sums (money per account, quantities per product, a payment line
// without an account or an item line without a product skipped alone), the request the filter
// sends and what Reset keeps, a failed or unreadable reply keeping the report, the figures on
// both layouts, both workbooks, the 80 mm receipt as a printer reads it, the A4 print and its
// options, the right that opens the page and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/dsr/controllers/dsr_controller.h"
#include "app/modules/dsr/controllers/dsr_summaries.h"
#include "app/modules/dsr/dsr_screens.h"
#include "app/modules/dsr/print/dsr_prints.h"
#include "app/modules/dsr/views/dsr_figures.h"
#include "app/modules/dsr/views/dsr_view.h"
#include "app/modules/dsr/views/print_options_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/escpos_printer.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A sale's item line as the server writes it; without a product when `sku` is empty.
QJsonObject line(const QString &sku, double qty, double price, const QString &name = {})
{
    QJsonObject out{{u"quantity"_s, qty},
                    {u"unit_price_before_discount"_s, price},
                    {u"unit_price"_s, price},
                    {u"unitMrp"_s, price},
                    {u"line_discount_type"_s, u"fixed"_s},
                    {u"line_discount_amount"_s, 0},
                    {u"unit_price_inc_tax"_s, price},
                    {u"unit_price_exc_tax"_s, price},
                    {u"item_tax"_s, 0},
                    {u"sell_line_note"_s, QString()}};
    if (sku.isEmpty())
        return out;
    QJsonObject product{{u"_id"_s, QString(u"p-"_s + sku)}, {u"sku"_s, sku},
                        {u"isStockManaged"_s, true},        {u"isEnabled"_s, true},
                        {u"isVariable"_s, false},           {u"isPriceFixed"_s, false}};
    if (!name.isEmpty())
        product[u"name"_s] = name;
    out[u"product"_s] = product;
    return out;
}

QJsonObject pay(const QString &account, double amount)
{
    QJsonObject line{{u"amount"_s, amount}};
    if (!account.isEmpty())
        line[u"to"_s] = QJsonObject{{u"_id"_s, account}, {u"name"_s, account}};
    return line;
}

struct Doc
{
    QString invoice;
    double total = 0;
    bool isReturn = false;
    QJsonArray lines = {};
    QJsonArray payments = {};
    double discount = 0;
    double due = 0;
    QString day = u"2024-04-05"_s;
};

} // namespace

Q_DECLARE_METATYPE(Doc)

namespace {

QJsonObject sale(const Doc &d)
{
    return {{u"_id"_s, QString(u"s-"_s + d.invoice)},
            {u"invoiceNo"_s, d.invoice},
            {u"isSaleReturn"_s, d.isReturn},
            {u"status"_s, u"final"_s},
            {u"isQuotation"_s, false},
            {u"paymentStatus"_s, d.due > 0 ? u"due"_s : u"paid"_s},
            {u"isPaid"_s, d.due == 0},
            {u"saleType"_s, d.isReturn ? u"Return"_s : u"Sales"_s},
            {u"roundOffAmount"_s, 0},
            {u"saleDate"_s, QString(d.day + u"T10:30:00.000"_s)},
            {u"customer"_s, QJsonObject{{u"_id"_s, u"c1"_s}, {u"name"_s, u"Asha"_s}}},
            {u"taxableValue"_s, d.total * 0.9},
            {u"taxValue"_s, d.total * 0.1},
            {u"discount"_s, d.discount},
            {u"finalTotal"_s, d.total},
            {u"dueAmount"_s, d.due},
            {u"itemLines"_s, d.lines},
            {u"paymentLines"_s, d.payments}};
}

QByteArray reply(const QList<Doc> &docs)
{
    QJsonArray data;
    for (const Doc &d : docs)
        data.append(sale(d));
    return QJsonDocument(QJsonObject{{u"data"_s, data}}).toJson(QJsonDocument::Compact);
}

QList<SaleModel> records(const QList<Doc> &docs)
{
    QJsonArray all;
    for (const Doc &d : docs)
        all.append(sale(d));
    return saleModelsFromJson(QJsonDocument(all).toJson(QJsonDocument::Compact).toStdString());
}

// Three sales (one with a line of no product), one return of a product also sold, one of a
// product only returned.
const QList<Doc> monthDocs{
    {u"INV-1"_s,
     100,
     false,
     {line(u"SKU-A"_s, 2, 50, u"Apple"_s)},
     {pay(u"Cash"_s, 60), pay(u"Bank"_s, 40)},
     5,
     0},
    {u"INV-2"_s, 120, false, {line(u"SKU-A"_s, 3, 40, u"Apple"_s)}, {pay(u"Cash"_s, 100)}, 0, 20},
    {u"INV-3"_s, 30, false, {line({}, 1, 50), line(u"SKU-B"_s, 1, 30, u"Bun"_s)}, {}, 0, 0},
    {u"SR-1"_s, 40, true, {line(u"SKU-A"_s, 1, 40, u"Apple"_s)}, {}, 0, 0},
    {u"SR-2"_s, 20, true, {line(u"SKU-C"_s, 2, 10, u"Cake"_s)}, {}, 0, 0},
};

// What a part shows, in order; a text read twice (its own and its accessible name) once.
QStringList textsOf(const QWidget *root)
{
    QStringList out;
    for (const QString &text : look_test::shownTexts(root))
        if (out.isEmpty() || out.last() != text)
            out.append(text);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void keep(const QString &path, const QString &name)
{
    if (const QString output = qEnvironmentVariable("ORVANE_TEST_OUTPUT"); !output.isEmpty()) {
        QFile::remove(output + u'/' + name);
        QFile::copy(path, output + u'/' + name);
    }
}

} // namespace

class TstDsr : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {},
              const QByteArray &answer = reply(monthDocs))
    {
        const bool started =
            look_visit::open(m_visit, u"/gstr1-report", dark, size, [&](SessionFixture &f) {
                f.server().onJson(u"GET"_s, u"reports/sales"_s, 200, answer);
                UserModel user = f.session().user();
                LocationModel main;
                main.id = u"L1"_s;
                main.name = u"Main Shop"_s;
                LocationModel branch;
                branch.id = u"L2"_s;
                branch.name = u"Branch"_s;
                user.locations = QList<LocationModel>{main, branch};
                f.session().user = user;
                if (!rights.isEmpty())
                    f.signInAs(rights);
            });
        if (!started)
            return false;
        PageStack::push(routes::dsr);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return view() != nullptr; }) : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    DsrController *controller() const { return Container::find<DsrController>(); }
    DsrView *view() const { return PageStack::navigator()->findChild<DsrView *>(); }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/sales"_s);
    }
    bool load(const DatePeriod::Range &period = {QDate(2024, 4, 1), QDate(2024, 4, 30)})
    {
        controller()->period = period;
        const qsizetype before = loads().size();
        QCoro::waitFor(controller()->getReports());
        return loads().size() == before + 1;
    }
    // In the body on show: a body replaced a moment ago is only deleted later.
    QWidget *part(const QString &name) const { return view()->body()->findChild<QWidget *>(name); }

private Q_SLOTS:
    void initTestCase() { registerDsrScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        PrintOptionsView::previewHook() = {};
        m_visit.reset();
    }

    // Money per account: one entry per account in first-seen order; a line without an account
    // is skipped alone, the document's later lines still count.
    void accountWise_data()
    {
        QTest::addColumn<QList<Doc>>("docs");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("300 and 200 to one account")
            << QList<Doc>{{u"1"_s, 500, false, {}, {pay(u"Cash"_s, 300), pay(u"Cash"_s, 200)}}}
            << QStringList{u"Cash=500"_s};
        QTest::newRow("a second account between keeps the order")
            << QList<Doc>{{u"1"_s,
                           600,
                           false,
                           {},
                           {pay(u"Cash"_s, 300), pay(u"Bank"_s, 100), pay(u"Cash"_s, 200)}}}
            << QStringList{u"Cash=500"_s, u"Bank=100"_s};
        QTest::newRow("a first line without an account")
            << QList<Doc>{{u"1"_s, 250, false, {}, {pay({}, 50), pay(u"Bank"_s, 200)}}}
            << QStringList{u"Bank=200"_s};
        QTest::newRow("no payment lines") << QList<Doc>{{u"1"_s, 10}} << QStringList{};
    }
    void accountWise()
    {
        QFETCH(QList<Doc>, docs);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const auto &[name, amount] : dsr_summaries::getAccountWiseReports(records(docs)))
            got.append(u"%1=%2"_s.arg(name).arg(amount));
        QCOMPARE(got, expected);
    }

    // Quantities per SKU: 2 @ 50 and 3 @ 40 make 5 and 220, a return of 1 @ 40 counts under
    // the same entry; a product only returned comes after the sold ones; a line without a
    // product is skipped alone and counted once.
    void itemWise()
    {
        const dsr_summaries::Report r = dsr_summaries::build(records(monthDocs));
        QCOMPARE(r.sales.size(), 3);
        QCOMPARE(r.returns.size(), 2);
        QCOMPARE(r.itemWise.linesWithoutProduct, 1);
        using I = dsr_summaries::ItemWise;
        QCOMPARE(r.itemWise.items, (QList<I>{{u"SKU-A"_s, u"Apple"_s, 5, 220, 1, 40},
                                             {u"SKU-B"_s, u"Bun"_s, 1, 30, 0, 0},
                                             {u"SKU-C"_s, u"Cake"_s, 0, 0, 2, 20}}));
        QCOMPARE(r.totals.grandTotal, 250.0);
        QCOMPARE(r.totals.returnGrandTotal, 60.0);
        QCOMPARE(r.totals.quantity, 7.0); // the line without a product still has its quantity
        QCOMPARE(r.totals.due, 20.0);
        QCOMPARE(r.totals.discount, 5.0);
    }

    // Opening sends nothing and stands on today at every location of the user; Filter sends
    // the period, the filters and the locations in the server's order.
    void filterSendsTheReport()
    {
        QVERIFY(open());
        QCoreApplication::processEvents();
        QCOMPARE(loads().size(), 0);
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(controller()->fromDate(), today);
        QCOMPARE(controller()->toDate(), today);
        QCOMPARE(controller()->selectedLocations().size(), 2);
        QVERIFY(textsOf(view()).contains(u"Total (%1 - %1)"_s.arg(today)));
        QCoro::waitFor(controller()->getReports());
        QCOMPARE(loads().first().rawQuery,
                 u"from=%1&to=%1&customer=&type=All&staff=&categories=&location=L1%2CL2"
                 u"&paymentAccounts=&addedBy="_s.arg(today));
    }

    // "&" and "#" in an id travel as one value; Reset clears customer, staff, added-by,
    // categories and accounts, keeps the period and the locations, and loads at once.
    void resetKeepsPeriodAndLocations()
    {
        QVERIFY(open());
        AccountModel customer;
        customer.id = u"C&1#"_s;
        customer.name = u"Odd"_s;
        controller()->customerController = customer;
        UserModel staff;
        staff.id = u"u1"_s;
        controller()->staffController = staff;
        controller()->addedByController = staff;
        controller()->selectedCategories.assign(
            {MultiSelectItem{u"Tea & Co"_s, boost::json::string("k&1")}});
        controller()->selectedPaymentAccounts.assign(
            {MultiSelectItem{u"Cash"_s, boost::json::string("a#1")}});
        QVERIFY(load());
        QCOMPARE(loads().last().rawQuery,
                 u"from=01-04-2024&to=30-04-2024&customer=C%261%23&type=All&staff=u1"
                 u"&categories=k%261&location=L1%2CL2&paymentAccounts=a%231&addedBy=u1"_s);
        QCoro::waitFor(controller()->resetFilters());
        QCOMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery,
                 u"from=01-04-2024&to=30-04-2024&customer=&type=All&staff=&categories="
                 u"&location=L1%2CL2&paymentAccounts=&addedBy="_s);
    }

    // A load with a line of no product tells it once; a failed or misshapen reply keeps the
    // report shown.
    void failuresKeepTheReport_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"down"})");
        QTest::newRow("wrong shape") << 200 << QByteArray(R"({"data":{"not":"a list"}})");
    }
    void failuresKeepTheReport()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(open());
        QVERIFY(load());
        QCOMPARE(session().toasts().texts().count(DsrController::lineWithoutProductText.toString()),
                 1);
        QCOMPARE(controller()->current().sales.size(), 3);
        session().server().onJson(u"GET"_s, u"reports/sales"_s, status, body);
        QVERIFY(load());
        QVERIFY(!controller()->isLoading());
        QCOMPARE(controller()->current().sales.size(), 3);
        QVERIFY(textsOf(view()).contains(u"250.00"_s));
    }

    // The figures as each layout shows them.
    void figures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void figures()
    {
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        QVERIFY(open(size));
        QTRY_COMPARE(view()->isSmall(), small);
        // An empty period: every figure 0.00 and the DUE row alone.
        QVERIFY(textsOf(part(u"salesTotals"_s)).contains(u"0.00"_s));
        QCOMPARE(dsr_figures::tableTexts(part(u"paymentWise"_s)),
                 (QStringList{u"Account"_s, u"Amount"_s, u"DUE"_s, u"0.00"_s}));
        QVERIFY(load());
        QVERIFY(textsOf(view()).contains(u"Total (01-04-2024 - 30-04-2024)"_s));
        const QStringList totals = textsOf(part(u"salesTotals"_s));
        QCOMPARE(totals.contains(u"Total Quantity"_s), !small);
        QVERIFY(totals.contains(u"250.00"_s));
        QVERIFY(textsOf(part(u"finalTotals"_s)).contains(u"190.00"_s));
        QCOMPARE(dsr_figures::tableTexts(part(u"paymentWise"_s)),
                 (QStringList{u"Account"_s, u"Amount"_s, u"Cash"_s, u"160.00"_s, u"Bank"_s,
                              u"40.00"_s, u"DUE"_s, u"20.00"_s}));
        const QStringList items = dsr_figures::tableTexts(part(u"itemWise"_s));
        // A product only returned: its sold figure and, on a large window, the returns.
        QVERIFY2(items.contains(small ? u"0.00"_s : u"0.00 - 2.00"_s),
                 qPrintable(items.join(u'|')));
        QVERIFY(items.contains(u"SKU-C"_s));
        QCOMPARE(items.contains(u"5.00 - 1.00"_s), !small);
        // Sales returns get no row of the grid.
        QCOMPARE(view()->table()->model()->rowCount(), 3);
    }

    // The floating button: a down arrow before half-way, an up arrow from there. A large
    // window goes where the arrow points; a small one goes to the end unless it stands there.
    void scrollButton_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fromHalfToTop");
        QTest::newRow("large") << QSize(1366, 768) << true;
        QTest::newRow("small") << QSize(700, 900) << false;
    }
    void scrollButton()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fromHalfToTop);
        QVERIFY(open(size));
        QVERIFY(load());
        QTRY_VERIFY(view()->page() && view()->page()->verticalScrollBar()->maximum() > 0);
        QScrollBar *bar = view()->page()->verticalScrollBar();
        QTRY_COMPARE(view()->scrollButton()->objectName(), u"scrollToEnd"_s);
        QVERIFY(view()->scrollButton()->isVisible());
        view()->scrollButton()->click();
        QTRY_COMPARE(bar->value(), bar->maximum());
        QCOMPARE(view()->scrollButton()->objectName(), u"scrollToTop"_s);
        view()->scrollButton()->click();
        QTRY_COMPARE(bar->value(), 0);
        bar->setValue(bar->maximum() / 2 + 1);
        QCOMPARE(view()->scrollButton()->objectName(), u"scrollToTop"_s);
        view()->scrollButton()->click();
        QTRY_COMPARE(bar->value(), fromHalfToTop ? 0 : bar->maximum());
    }

    // Returns above the sales make the final figure negative.
    void returnsAboveSales()
    {
        QVERIFY(open({1366, 768}, false, {}, reply({{u"S"_s, 50}, {u"R"_s, 200, true}})));
        QVERIFY(load());
        QVERIFY(textsOf(part(u"finalTotals"_s)).contains(u"-150.00"_s));
    }

    // The report's own workbook: the sales from row 2, "Total:" six rows under them with the
    // four totals as numbers; an empty period has it in row 7. The grid's workbook totals the
    // quantity and the amounts of every row it writes.
    void workbooks_data()
    {
        QTest::addColumn<QList<Doc>>("docs");
        QTest::addColumn<int>("totalRow");
        QTest::newRow("three sales") << monthDocs << 10;
        QTest::newRow("empty period") << QList<Doc>{} << 7;
    }
    void workbooks()
    {
        QFETCH(QList<Doc>, docs);
        QFETCH(int, totalRow);
        QVERIFY(open({1366, 768}, false, {}, reply(docs)));
        QVERIFY(load());
        BusinessModel shop = session().session().business();
        shop.name = u"Tea/House"_s;
        session().session().business = shop;
        QTemporaryDir folder;
        grid::ExportHelper helper;
        helper.folder = folder.path();
        helper.open = [](const QString &) {};
        const QString path = QCoro::waitFor(controller()->exportExcel(helper));
        QCOMPARE(QFileInfo(path).fileName(), u"Tea_House-Reports.xlsx"_s);
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        const auto at = [&cells](const QString &cell) { return cells[cell].toObject(); };
        QCOMPARE(at(u"A1"_s)[u"value"_s].toString(), u"S/n"_s);
        QCOMPARE(at(u"G1"_s)[u"value"_s].toString(), u"Total Amount"_s);
        QCOMPARE(at(u"A%1"_s.arg(totalRow))[u"value"_s].toString(), u"Total:"_s);
        const QJsonObject total = at(u"G%1"_s.arg(totalRow));
        QCOMPARE(total[u"type"_s].toString(), u"n"_s);
        QCOMPARE(total[u"value"_s].toDouble(), docs.isEmpty() ? 0.0 : 250.0);
        if (!docs.isEmpty()) {
            QCOMPARE(at(u"C4"_s)[u"value"_s].toString(), u"INV-3"_s);
            QCOMPARE(at(u"A4"_s)[u"value"_s].toDouble(), 3.0);
            QCOMPARE(at(u"B2"_s)[u"value"_s].toString(), u"05-04-2024"_s);
            QVERIFY(!cells.contains(u"A5"_s));
        }
    }

    // The grid's workbook: "Total:" under the rows sums the quantity and the amounts.
    void gridWorkbookTotals()
    {
        QVERIFY(open());
        QVERIFY(load());
        QTemporaryDir folder;
        view()->exportHelper.folder = folder.path();
        view()->exportHelper.open = [](const QString &) {};
        const QString path = QCoro::waitFor(view()->exportToCsv());
        QVERIFY(!path.isEmpty());
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        int totalRow = 0;
        QString totalColumn;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.value().toObject()[u"value"_s].toString() == u"Total:")
                totalRow = QStringView(it.key()).mid(1).toInt();
        QVERIFY(totalRow > 0);
        QList<double> sums;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (QStringView(it.key()).mid(1).toInt() == totalRow &&
                it.value().toObject()[u"type"_s].toString() == u"n")
                sums.append(it.value().toObject()[u"value"_s].toDouble());
        std::sort(sums.begin(), sums.end());
        // Quantity 7, discount 5, tax 25, taxable 225, total 250.
        QCOMPARE(sums, (QList<double>{5, 7, 25, 225, 250}));
    }

    // The receipt as a printer reads it: font B throughout, 64-hyphen rules, the double-size
    // totals with the currency, a long invoice number carried into its column on the next
    // line, "₹" printed as "Rs.", ESC @ first and the cut last.
    void receipt()
    {
        QVERIFY(
            open({1366, 768}, false, {},
                 reply({{u"INV-123456789012"_s, 100, false, {}, {}, 4}, {u"SR-1"_s, 150, true}})));
        QVERIFY(load());
        dsr_print::Content content{{}, u"01-04-2024"_s, u"30-04-2024"_s, controller()->report()};
        content.head.business = u"Chai ₹ Point"_s;
        content.head.gstin = u"29ABCDE1234F1Z5"_s;
        const QByteArray bytes = dsr_print::posReceipt(content);
        QVERIFY(bytes.startsWith("\x1b@"));
        QVERIFY(bytes.endsWith(QByteArray(QByteArray(5, '\n') + "\x1dV0")));
        EscPosPrinter printer;
        QVERIFY2(printer.feed(bytes), qPrintable(printer.error()));
        const QList<EscPosPrinter::Output> lines = printer.lines();
        QStringList texts;
        for (const EscPosPrinter::Output &l : lines) {
            for (const EscPosPrinter::Run &run : l.runs)
                QVERIFY2(run.mode.fontB, l.text().constData());
            texts.append(QString::fromLatin1(l.text()));
        }
        QCOMPARE(texts.first(), u"Chai Rs. Point"_s);
        QVERIFY(texts.contains(u"GST/UIN:29ABCDE1234F1Z5"_s));
        QCOMPARE(texts.count(QString(64, u'-')), 7);
        // The invoice number's 16th character goes under its first 15, in the same column.
        const qsizetype bill = texts.indexOf(QRegularExpression(u".*INV-12345678901.*"_s));
        QVERIFY(bill > 0);
        QCOMPARE(texts.at(bill + 1), u"2"_s);
        QCOMPARE(lines.at(bill + 1).runs.first().x, lines.at(bill).runs.at(1).x);
        const qsizetype sr = texts.indexOf(QRegularExpression(u"Total \\(SR\\): .*"_s));
        QVERIFY(sr > 0);
        QCOMPARE(texts.at(sr), u"Total (SR): INR:150.00"_s);
        const EscPosPrinter::Run figure = lines.at(sr).runs.last();
        QCOMPARE(figure.mode.width, 2);
        QCOMPARE(figure.mode.height, 2);
        QVERIFY(figure.mode.bold);
        QCOMPARE(figure.x + figure.dots, 576 - 5 - 1);
        QVERIFY(texts.contains(u"(S-SR): INR:-50.00"_s));
        QVERIFY(texts.contains(u"Total Sales: 1"_s));
        QVERIFY(texts.contains(u"Sub Total (exc-discount): 96.00"_s));
    }

    // Both outputs go to the printers together from "Print 80MM"; the roll PDF is 80 mm wide
    // and carries the bills and the totals.
    void print80mm()
    {
        QVERIFY(open());
        QVERIFY(load());
        QByteArray escPos;
        QByteArray pdf;
        view()->sendToPrinters = [&](QByteArray e, QByteArray p) {
            escPos = e;
            pdf = p;
        };
        QCoro::waitFor(view()->print80mm());
        QVERIFY(escPos.endsWith("\x1dV0"));
        QVERIFY(pdf.startsWith("%PDF"));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"roll.pdf"_s);
        QVERIFY(writeFile(path, pdf));
        keep(path, u"dsr_roll.pdf"_s);
        const outside_readers::Run info = outside_readers::run(u"pdfinfo"_s, {path});
        if (info.missing)
            QSKIP("pdfinfo is not installed");
        QVERIFY2(QString::fromUtf8(info.out).contains(
                     QRegularExpression(u"Page size: +226\\.77\\d* x"_s)),
                 info.out.constData());
        const outside_readers::Run text =
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        const QString shown = QString::fromUtf8(text.out);
        for (const QString &expected : {u"SALES REPORT"_s, u"INV-3"_s, u"Total Sales: 3"_s,
                                        u"Total (S): INR:250.00"_s, u"(S-SR): INR:190.00"_s})
            QVERIFY2(shown.contains(expected), qPrintable(expected + u"\n"_s + shown));
    }

    // Only the chosen columns, in the table's own order, with widths by position.
    void saleColumns_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("customer and total")
            << QStringList{u"Total Amount"_s, u"Customer"_s} << u"Customer:1 Total Amount:2"_s;
        QTest::newRow("all nine") << DsrController::saleColumnOptions
                                  << u"S/n:1 Date:2 Invoice No:2 Customer:3 Taxable Amount:2 Tax "
                                     u"Amount:2 Discount Amount:2 Total Amount:2 Quantity:2"_s;
    }
    void saleColumns()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, expected);
        QStringList got;
        for (const dsr_print::SaleTableColumn &c : dsr_print::saleTableColumns(chosen))
            got.append(u"%1:%2"_s.arg(c.title).arg(c.width));
        QCOMPARE(got.join(u' '), expected);
    }

    // 123 sales print in blocks of 35, 44 and 44, numbered on across them, each with its
    // title row; the summaries and the footer follow.
    void a4Blocks()
    {
        QList<Doc> many;
        for (int i = 1; i <= 123; ++i)
            many.append({u"B"_s + QString::number(i).rightJustified(3, u'0'), 10});
        QVERIFY(open({1366, 768}, false, {}, reply(many)));
        QVERIFY(load());
        dsr_print::Content content{dsr_print::sessionHead(), u"01-04-2024"_s, u"30-04-2024"_s,
                                   controller()->report()};
        content.head.gstin = u"29ABCDE1234F1Z5"_s;
        const QByteArray pdf = dsr_print::a4Pdf(
            content, {DsrController::saleColumnOptions, DsrController::tableOptions, 7},
            QDateTime(QDate(2025, 5, 5), QTime(16, 7)));
        QVERIFY(pdf.startsWith("%PDF"));
        QTemporaryDir folder;
        const QString path = folder.filePath(u"a4.pdf"_s);
        QVERIFY(writeFile(path, pdf));
        keep(path, u"dsr_a4.pdf"_s);
        const outside_readers::Run text =
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        if (text.missing)
            QSKIP("pdftotext is not installed");
        const QStringList pages = QString::fromUtf8(text.out).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 3);
        const QRegularExpression serial(u"^\\s*(\\d+)\\s.*B\\d{3}"_s,
                                        QRegularExpression::MultilineOption);
        const auto serials = [&serial](const QString &page) {
            QList<int> found;
            for (auto m = serial.globalMatch(page); m.hasNext();)
                found.append(m.next().captured(1).toInt());
            return found;
        };
        const QList<QList<int>> blocks{serials(pages[0]), serials(pages[1]), serials(pages[2])};
        QCOMPARE(blocks[0].size(), 35);
        QCOMPARE(blocks[0].first(), 1);
        QCOMPARE(blocks[1].first(), 36);
        QCOMPARE(blocks[1].last(), 79);
        QCOMPARE(blocks[2].first(), 80);
        QCOMPARE(blocks[2].last(), 123);
        for (const QString &page : pages) {
            QVERIFY(page.contains(u"Taxable Amount"_s));
            QVERIFY(page.contains(u"5 Monday May 2025 - 04:07 PM"_s));
        }
        QVERIFY(pages[0].contains(u"GST/UIN:29ABCDE1234F1Z5"_s));
        QVERIFY(pages[2].contains(u"Payment Wise (Sales)"_s));
        QVERIFY(pages[2].contains(u"1230.00"_s));
        QVERIFY(pages[2].contains(u"Page No: 3"_s));
    }

    // An item list longer than a page runs on over pages, every product printed, rather than
    // being cut off at the page's foot.
    void a4LongItemList()
    {
        auto report = std::make_shared<dsr_summaries::Report>();
        for (int i = 1; i <= 150; ++i)
            report->itemWise.items.append(
                {u"SKU-%1"_s.arg(i), u"Item %1"_s.arg(i), double(i), 10.0 * i, 0, 0});
        const dsr_print::Content content{{}, u"01-04-2024"_s, u"30-04-2024"_s, report};
        const QByteArray pdf = dsr_print::a4Pdf(content, {{}, {u"Item Wise Table"_s}, 7},
                                                QDateTime::currentDateTime());
        QTemporaryDir folder;
        const QString path = folder.filePath(u"items.pdf"_s);
        QVERIFY(writeFile(path, pdf));
        const outside_readers::Run text =
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
        if (text.missing)
            QSKIP("pdftotext is not installed");
        const QString shown = QString::fromUtf8(text.out);
        QVERIFY(shown.count(u'\f') > 1);
        for (const QString &sku : {u"SKU-1"_s, u"SKU-75"_s, u"SKU-150"_s})
            QVERIFY2(QRegularExpression(u"\\b"_s + sku + u"\\b"_s).match(shown).hasMatch(),
                     qPrintable(sku));
        QVERIFY(shown.contains(u"1500.00"_s));
    }

    // Font sizes: a decimal number above 1 is taken, anything else refused.
    void fontSizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("size"); // 0: refused
        QTest::newRow("7") << u"7"_s << 7.0;
        QTest::newRow("10.5") << u"10.5"_s << 10.5;
        QTest::newRow("1") << u"1"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("two points") << u"1.2.3"_s << 0.0;
    }
    void fontSizes()
    {
        QFETCH(QString, typed);
        QFETCH(double, size);
        QCOMPARE(dsr_print::parseFontSize(typed).value_or(0), size);
    }

    // The options panel: a refused font size is told under its field and nothing prints; an
    // unticked box stays unticked in the report's choices; Print shows the document.
    void printOptions()
    {
        QVERIFY(open());
        QVERIFY(load());
        QByteArray previewed;
        PrintOptionsView::previewHook() = [&previewed](const QByteArray &pdf) { previewed = pdf; };
        auto *panel = qobject_cast<PrintOptionsView *>(view()->printPdfHandler());
        QVERIFY(panel);
        auto *sno = panel->findChild<QCheckBox *>(u"S.No"_s);
        QVERIFY(sno && sno->isChecked());
        sno->click();
        QCOMPARE(controller()->selectedSaleColumns().contains(u"S.No"_s), false);
        sno->click();
        QCOMPARE(controller()->selectedSaleColumns().last(), u"S.No"_s);
        panel->findChild<QCheckBox *>(u"Item Wise Table"_s)->click();
        panel->fontSizeField()->clear();
        QTest::keyClicks(panel->fontSizeField(), u"1.2a.3"_s);
        QCOMPARE(panel->fontSizeField()->text(), u"1.2.3"_s);
        QVERIFY(!panel->print());
        QVERIFY(!panel->fontSizeError()->text().isEmpty());
        QTest::qWait(50);
        QVERIFY(previewed.isEmpty());
        panel->fontSizeField()->setText(u"10.5"_s);
        QVERIFY(panel->fontSizeError()->text().isEmpty());
        QVERIFY(panel->print());
        QTRY_VERIFY(!previewed.isEmpty());
        QVERIFY(!controller()->selectedTables().contains(u"Item Wise Table"_s));
        QCOMPARE(controller()->fontSizeController(), u"10.5"_s);
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("own right") << QStringList{u"View DSR/DSEP"_s} << true;
        QTest::newRow("all reports") << QStringList{u"View All Reports"_s} << true;
        QTest::newRow("neither") << QStringList{u"Sell"_s} << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open({1366, 768}, false, rights);
        if (opens) {
            QTRY_VERIFY(view());
            return;
        }
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        QVERIFY(!view());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(size, dark));
        look_visit::picture(*m_visit, u"dsr_empty"_s, dark, size);
        QVERIFY(load());
        const auto missing = [this] {
            return look_test::missingFrom(
                view(), {u"Sales Report"_s, u"Payment Wise"_s, u"Item Wise (Summary)"_s},
                {u"DsrItemTable"_s});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        QVERIFY(dsr_figures::tableTexts(part(u"itemWise"_s)).contains(u"Apple"_s));
        look_visit::picture(*m_visit, u"dsr"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstDsr)
#include "tst_dsr.moc"
