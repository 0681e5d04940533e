// The two HSN reports as a user meets them over the fake server: today's GST sales asked for at
// once, one row an item line (HSN-wise) or one row an HSN code and rate (the summary), the
// count of rows over sales, the sums under the grid, a failed or unreadable reply keeping what
// is shown, the summary's reset, the workbooks' totals, the small window's CSV, the right that
// opens the pages and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/hsn_wise_report/controllers/hsn_wise_report_controller.h"
#include "app/modules/hsn_wise_report/hsn_wise_report_screens.h"
#include "app/modules/hsn_wise_report/views/hsn_wise_report_view.h"
#include "app/modules/hsn_wise_summary_sales_report/controllers/hsn_wise_summary_sales_report_controller.h"
#include "app/modules/hsn_wise_summary_sales_report/hsn_wise_summary_sales_report_screens.h"
#include "app/modules/hsn_wise_summary_sales_report/views/hsn_wise_summary_sales_report_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/gst_sales.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace hsn_reports_test {

using gst_sales::Sale;

// Two units at 100 before tax and 118 with it, of HSN 8471 at 18 %.
QJsonObject twoAt18()
{
    return gst_sales::line(gst_sales::product(u"8471"_s, 18), 2, 100, 118);
}

// The month the HSN-wise tests read: what counts and what does not, in the order sent.
QList<Sale> mixedSales()
{
    Sale local{.invoiceNo = u"GS-1"_s, .lines = {twoAt18()}, .payments = {u"Cash"_s, u"Card"_s}};
    local.customer =
        gst_sales::customer(u"Malabar Systems"_s, u"32AAACM4821K1Z6"_s, u"Kerala"_s, u"32"_s);
    Sale igst{.invoiceNo = u"GS-2"_s,
              .taxTreatment = u"IGST"_s,
              .gstType = u"IGST"_s,
              .lines = {twoAt18()}};
    // Billed inter-state while the sale's own type is missing: the treatment decides.
    Sale untyped{.invoiceNo = u"GS-3"_s,
                 .taxTreatment = u"IGST"_s,
                 .gstType = QString(),
                 .lines = {twoAt18()}};
    Sale vat{.invoiceNo = u"GS-4"_s, .taxMode = u"VAT"_s, .lines = {twoAt18()}};
    Sale bare{.invoiceNo = u"GS-5"_s,
              .lines = {gst_sales::line(gst_sales::product(QString(), -1, QString()), 1, 50, 50)}};
    Sale noTax{.invoiceNo = u"GS-6"_s, .taxTreatment = QString(), .lines = {twoAt18()}};
    return {local, igst, untyped, vat, bare, noTax};
}

QByteArray failedReply()
{
    return R"({"success":false,"message":"Could not read the sales"})";
}

} // namespace hsn_reports_test

using namespace hsn_reports_test;

class TstHsnReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QStringView route, const QByteArray &reply, QSize size = {1366, 768},
              bool dark = false, const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/sales"_s, 200, reply);
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        if (route == routes::hsnWiseReport.name)
            PageStack::push(routes::hsnWiseReport);
        else
            PageStack::push(routes::hsnWiseSummarySalesReport);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return loads().size() == 1 && idle(); })
                                : true;
    }
    bool idle() const
    {
        const auto *line = Container::find<HsnWiseReportController>();
        const auto *summary = Container::find<HsnWiseSummarySalesReportController>();
        return (!line || (line->hsnRows.hasLoaded() && !line->hsnRows.isLoading())) &&
               (!summary ||
                (summary->hsnSummaries.hasLoaded() && !summary->hsnSummaries.isLoading()));
    }
    SessionFixture &session() { return *m_visit->session; }
    HsnWiseReportController *lines() const { return Container::find<HsnWiseReportController>(); }
    HsnWiseSummarySalesReportController *summary() const
    {
        return Container::find<HsnWiseSummarySalesReportController>();
    }
    template<typename V>
    V *view() const
    {
        return PageStack::navigator()->findChild<V *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/sales"_s);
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
    void initTestCase()
    {
        registerHsnWiseReportScreens();
        registerHsnWiseSummarySalesReportScreens();
    }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening asks today's sales of type "Sales" at the selected location, no tax-type key;
    // the rows are the counted sales' lines, the count under "Voucher No" every sale sent.
    void lineRowsOfTheCountedSales()
    {
        QVERIFY(open(routes::hsnWiseReport.name, gst_sales::reply(mixedSales())));
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(
            loads().first().rawQuery,
            u"from=%1&to=%1&customer=&type=Sales&categories=&location=L1&paymentAccounts="_s.arg(
                today));
        DataGrid *grid = view<HsnWiseReportView>()->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 4);
        QCOMPARE(footer(grid, u"voucherNo"_s), u"4 / 6 Sales"_s);
        const QStringList wanted{
            // voucher, HSN, type, taxable, CGST, SGST, IGST, tax, final
            u"GS-1 8471 Goods 200 18 18 0 36 236"_s,
            u"GS-2 8471 Goods 200 0 0 36 36 236"_s,
            u"GS-3 8471 Goods 200 0 0 36 36 236"_s,
            u"GS-5 Missing N/A 50 0 0 0 0 50"_s,
        };
        QStringList shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            QStringList cells;
            for (const QString &field :
                 {u"voucherNo"_s, u"hsn"_s, u"type"_s, u"taxableAmount"_s, u"cgst"_s, u"sgst"_s,
                  u"igst"_s, u"totalTaxAmount"_s, u"finalAmount"_s})
                cells.append(cell(grid, row, field));
            shown.append(cells.join(u' '));
        }
        QCOMPARE(shown, wanted);
        QCOMPARE(cell(grid, 0, u"stateOfSupply"_s), u"Kerala (32)"_s);
        QCOMPARE(cell(grid, 1, u"stateOfSupply"_s), u" ()"_s);
        QCOMPARE(cell(grid, 0, u"payments"_s), u"Cash, Card"_s);
        QCOMPARE(cell(grid, 0, u"partyGstin"_s), u"32AAACM4821K1Z6"_s);
        QCOMPARE(footer(grid, u"totalTaxAmount"_s), u"108.00"_s);
        QCOMPARE(footer(grid, u"igst"_s), u"72.00"_s);
        QCOMPARE(footer(grid, u"qty"_s), QString());
        QCOMPARE(footer(grid, u"hsn"_s), u"Total"_s);
    }

    // A failed load, or a reply that is no list of sales, keeps the rows and the count shown;
    // a customer id with "&" travels as one value.
    void failuresKeepTheRows_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("server error") << 500 << failedReply();
        QTest::newRow("wrong shape") << 200 << QByteArray(R"({"success":true,"data":{"a":1}})");
    }
    void failuresKeepTheRows()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QVERIFY(open(routes::hsnWiseReport.name, gst_sales::reply(mixedSales())));
        DataGrid *grid = view<HsnWiseReportView>()->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 4);
        session().server().onJson(u"GET"_s, u"reports/sales"_s, status, reply);
        AccountModel party;
        party.id = u"A&B #1"_s;
        lines()->customer = party;
        session().toasts().clear();
        lines()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!lines()->hsnRows.isLoading());
        // Told once.
        QCOMPARE(session().toasts().texts().size(), 1);
        QVERIFY(loads().last().rawQuery.contains(u"&customer=A%26B%20%231&"_s));
        QCOMPARE(grid->model()->rowCount(), 4);
        QCOMPARE(footer(grid, u"voucherNo"_s), u"4 / 6 Sales"_s);
    }

    // The small window's ten columns: no IGST, voucher, date, party or payments.
    void smallColumns()
    {
        QVERIFY(open(routes::hsnWiseReport.name, gst_sales::reply(mixedSales()), {700, 900}));
        DataGrid *grid = view<HsnWiseReportView>()->grid();
        QStringList titles;
        for (const grid::GridColumn &column : grid->state().shownColumns())
            titles.append(column.title);
        QCOMPARE(titles, (QStringList{u"S/n"_s, u"HSN"_s, u"Type"_s, u"Total Quantity"_s,
                                      u"Total Taxable Amount"_s, u"Tax Rate"_s, u"Total CGST"_s,
                                      u"Total SGST"_s, u"Total Tax Amount"_s, u"Final Amount"_s}));
        QCOMPARE(view<HsnWiseReportView>()->title(), u"Hsn Wise Report"_s);
    }

    // Two sales of one code and rate make one row; two rates of one code make two.
    void summaryRows()
    {
        Sale second{.invoiceNo = u"GS-2"_s,
                    .lines = {gst_sales::line(gst_sales::product(u"8471"_s, 18), 1, 100, 118)}};
        Sale rates{.invoiceNo = u"GS-3"_s,
                   .lines = {gst_sales::line(gst_sales::product(u"0902"_s, 5), 1, 100, 105),
                             gst_sales::line(gst_sales::product(u"0902"_s, 12), 1, 100, 112)}};
        QVERIFY(open(
            routes::hsnWiseSummarySalesReport.name,
            gst_sales::reply({Sale{.invoiceNo = u"GS-1"_s, .lines = {twoAt18()}}, second, rates})));
        DataGrid *grid = view<HsnWiseSummarySalesReportView>()->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QStringList shown;
        for (int row = 0; row < 3; ++row) {
            QStringList cells;
            for (const QString &field :
                 {u"hsn"_s, u"taxRate"_s, u"qty"_s, u"taxableAmount"_s, u"cgst"_s, u"sgst"_s,
                  u"totalTaxAmount"_s, u"finalAmount"_s})
                cells.append(cell(grid, row, field));
            shown.append(cells.join(u' '));
        }
        QCOMPARE(shown,
                 (QStringList{u"8471 18 3 300 27 27 54 354"_s, u"0902 5 1 100 2.5 2.5 5 105"_s,
                              u"0902 12 1 100 6 6 12 112"_s}));
        QCOMPARE(footer(grid, u"totalTaxAmount"_s), u"71.00"_s);
    }

    // The summary's Reset empties the customer and the period and asks at once.
    void summaryResetLoadsAtOnce()
    {
        QVERIFY(open(routes::hsnWiseSummarySalesReport.name, gst_sales::reply(mixedSales())));
        AccountModel party;
        party.id = u"C1"_s;
        summary()->customer = party;
        summary()->resetHandler();
        QTRY_COMPARE(loads().size(), 2);
        QVERIFY(loads().last().rawQuery.startsWith(u"from=&to=&customer=&type=Sales"_s));
        QVERIFY(!summary()->customer());
    }

    // The workbooks total their listed columns over every row; the summary's small window
    // writes the CSV instead.
    void exports_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("HSN-wise") << routes::hsnWiseReport.name.toString()
                                  << u"-Reports-HSN Wise Sales Reports.xlsx"_s
                                  << QStringList{u"108"_s, u"18"_s, u"18"_s, u"650"_s,
                                                 u"7"_s,   u"72"_s, u"758"_s};
        QTest::newRow("summary") << routes::hsnWiseSummarySalesReport.name.toString()
                                 << u"-Reports-HSN Summary Sales Reports.xlsx"_s
                                 << QStringList{u"108"_s, u"18"_s, u"18"_s, u"650"_s,
                                                u"7"_s,   u"72"_s, u"758"_s};
    }
    void exports()
    {
        QFETCH(QString, route);
        QFETCH(QString, file);
        QFETCH(QStringList, totals);
        QVERIFY(open(route, gst_sales::reply(mixedSales())));
        auto *page = PageStack::navigator()->findChild<ReportFrameView *>();
        QTRY_VERIFY(page->table()->model()->rowCount() > 0);
        QTemporaryDir folder;
        page->exportTarget.folder = folder.path();
        page->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(page->exportTo(report_frame::Export::excel));
        QVERIFY2(path.endsWith(file), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        const int rows = page->table()->model()->rowCount();
        QCOMPARE(cells[u"A%1"_s.arg(rows + 7)][u"value"_s].toString(), u"Total:"_s);
        totals.sort();
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s), totals);
    }

    void summaryCsvOnASmallWindow()
    {
        QVERIFY(open(routes::hsnWiseSummarySalesReport.name, gst_sales::reply(mixedSales()),
                     {700, 900}));
        auto *page = view<HsnWiseSummarySalesReportView>();
        QTRY_VERIFY(page->grid()->model()->rowCount() > 0);
        QTemporaryDir folder;
        page->exportTarget.folder = folder.path();
        page->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(page->exportTo(report_frame::Export::excel));
        QCOMPARE(QFileInfo(path).fileName(), u"Hsn Wise Report.csv"_s);
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY(bytes.startsWith("\"S/n\",\"HSN\",\"Type\","));
        // Every line break is CR LF.
        QVERIFY(bytes.count("\r\n") >= page->grid()->model()->rowCount());
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        const outside_readers::Run read = outside_readers::run(
            u"/usr/bin/python3"_s,
            {u"-c"_s,
             u"import csv,sys;r=list(csv.reader(open(sys.argv[1],encoding='utf-8',"
             "newline='')));print(len(r),r[1][1],r[1][9])"_s,
             path});
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(QString::fromUtf8(read.out).trimmed(), u"3 8471 108"_s);
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("its own") << u"View Tax Report"_s << true;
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
        (void)open(routes::hsnWiseReport.name, gst_sales::reply(mixedSales()), {1366, 768}, false,
                   {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(view<HsnWiseReportView>());
            QTRY_COMPARE(loads().size(), 1);
            return;
        }
        QVERIFY(!view<HsnWiseReportView>());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(loads().size(), 0);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const bool isSmall = size.width() < 768;
        for (const QStringView route :
             {routes::hsnWiseReport.name, routes::hsnWiseSummarySalesReport.name}) {
            QVERIFY(open(route, gst_sales::reply(mixedSales()), size, dark));
            auto *page = PageStack::navigator()->findChild<ReportFrameView *>();
            QTRY_VERIFY(page->table()->model()->rowCount() > 0);
            const bool lineWise = route == routes::hsnWiseReport.name;
            QStringList shown{page->title(), u"8471"_s};
            if (lineWise && !isSmall)
                shown << u"GS-1"_s;
            const auto missing = [page, shown] { return look_test::missingFrom(page, shown, {}); };
            QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
            look_visit::picture(*m_visit, lineWise ? u"hsn_wise_report"_s : u"hsn_summary"_s, dark,
                                size);
        }
    }
};

ORVANE_TEST_MAIN(TstHsnReports)
#include "tst_hsn_reports.moc"
