// The GSTR-1 report and the sales ledger with tax as a user meets them over the fake server:
// what opening, Filter and Reset ask, the cells read from each sale as stored, the workbooks'
// totals and dates, the ledger's landscape PDF, the right that opens the pages and the pictures
// in light and dark at both sizes, and the filter rows in the column titles' font.
#include "app/core/container.h"
#include "app/modules/gstr1_report/controllers/gstr1_report_controller.h"
#include "app/modules/gstr1_report/gstr1_report_screens.h"
#include "app/modules/gstr1_report/views/gstr1_report_view.h"
#include "app/modules/sales_tax_report/controllers/sales_tax_report_controller.h"
#include "app/modules/sales_tax_report/sales_tax_report_screens.h"
#include "app/modules/sales_tax_report/views/sales_tax_report_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/gst_sales.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace gstr1_test {

using gst_sales::Sale;
using gst_sales::taxLine;

QJsonObject lineOf(const QString &hsn, double rate, double quantity, double exc)
{
    return gst_sales::line(gst_sales::product(hsn, rate), quantity, exc, exc * (100 + rate) / 100);
}

// The sales both reports read: local and inter-state tax lines, a title in the wrong case, a
// sale without tax data, one without a customer or an invoice number, one of no tax.
QList<Sale> sales()
{
    Sale local{.invoiceNo = u"GS-1"_s,
               .lines = {lineOf(u"8471"_s, 18, 1, 100)},
               .taxValue = 18,
               .taxableValue = 100,
               .finalTotal = 118,
               .taxLines = {taxLine(u"CGST"_s, 9), taxLine(u"SGST"_s, 9)},
               .payments = {u"Cash"_s, u"Card"_s}};
    local.customer =
        gst_sales::customer(u"Malabar Systems"_s, u"32AAACM4821K1Z6"_s, u"Kerala"_s, u"32"_s);
    Sale inter{.invoiceNo = u"GS-2"_s,
               .taxTreatment = u"IGST"_s,
               .gstType = u"IGST"_s,
               .lines = {lineOf(u"8471"_s, 18, 1, 100), lineOf(u"8471"_s, 18, 1, 100),
                         lineOf(u"8528"_s, 18, 1, 50)},
               .taxValue = 45,
               .taxableValue = 250,
               .finalTotal = 295,
               .taxLines = {taxLine(u"IGST"_s, 18), taxLine(u"IGST"_s, 27)},
               .placeOfSupply = u"Tamil Nadu"_s,
               .stateCode = u"33"_s};
    inter.customer =
        gst_sales::customer(u"Chennai Digital Mart"_s, u"33AABCC7314L1Z2"_s, QString(), u"33"_s);
    Sale lower{.invoiceNo = u"GS-3"_s,
               .lines = {lineOf(u"8517"_s, 12, 1, 100)},
               .taxValue = 0.01,
               .taxableValue = 100,
               .finalTotal = 112,
               .taxLines = {taxLine(u"cgst"_s, 6), taxLine(u"SGST"_s, 6)},
               .customerTreatment = u"B2C"_s};
    lower.customer = gst_sales::customer(u"Anjali Menon"_s, QString(), QString(), QString());
    Sale bare{.invoiceNo = QString(),
              .taxTreatment = QString(),
              .lines = {},
              .taxValue = 0,
              .finalTotal = 80};
    return {local, inter, lower, bare};
}

QByteArray failedGstReply()
{
    return R"({"success":false,"message":"Could not read the sales"})";
}

} // namespace gstr1_test

using namespace gstr1_test;

class TstGstr1Report : public QObject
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
        if (route == routes::gstr1Report.name)
            PageStack::push(routes::gstr1Report);
        else
            PageStack::push(routes::salesTaxReport);
        if (!rights.isEmpty())
            return true;
        return QTest::qWaitFor([this] {
            auto *page = PageStack::navigator()->findChild<ReportFrameView *>();
            return loads().size() == 1 && page &&
                   page->table()->loadState() != DataGrid::LoadState::loading &&
                   page->table()->loadState() != DataGrid::LoadState::idle;
        });
    }
    SessionFixture &session() { return *m_visit->session; }
    Gstr1ReportController *gstr1() const { return Container::find<Gstr1ReportController>(); }
    SalesTaxReportController *ledger() const { return Container::find<SalesTaxReportController>(); }
    ReportFrameView *page() const { return PageStack::navigator()->findChild<ReportFrameView *>(); }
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
        registerGstr1ReportScreens();
        registerSalesTaxReportScreens();
    }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // Opening asks today's sales with an empty tax type last; a type chosen goes with Filter and
    // stays through Reset, which brings back the opening day and no customer; a customer id
    // with "&" stays one value.
    void gstr1Queries()
    {
        QVERIFY(open(routes::gstr1Report.name, gst_sales::reply(sales())));
        const QString today = DatePeriod::text(QDate::currentDate());
        const QString opening = u"from=%1&to=%1&customer=&type=Sales&categories=&location=L1&"
                                "paymentAccounts=&customerTaxTreatment="_s.arg(today);
        QCOMPARE(loads().first().rawQuery, opening);
        gstr1()->taxType = u"B2C"_s;
        AccountModel party;
        party.id = u"A&B"_s;
        gstr1()->customer = party;
        gstr1()->period = DatePeriod::Range{QDate(2026, 9, 1), QDate(2026, 9, 30)};
        gstr1()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery,
                 u"from=01-09-2026&to=30-09-2026&customer=A%26B&type=Sales&categories=&"
                 "location=L1&paymentAccounts=&customerTaxTreatment=B2C"_s);
        gstr1()->resetHandler();
        QCOMPARE(loads().size(), 2);
        gstr1()->getReports();
        QTRY_COMPARE(loads().size(), 3);
        QCOMPARE(loads().last().rawQuery, opening + u"B2C"_s);
    }

    // Every figure is the sale's own: the tax lines by their exact titles (all of a title
    // added, a sale keeping one per rate), "N/A" where a party or number is missing.
    void gstr1Cells()
    {
        QVERIFY(open(routes::gstr1Report.name, gst_sales::reply(sales())));
        DataGrid *grid = page()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 4);
        const QStringList fields{u"partyName"_s,     u"partyGstin"_s,     u"invoiceNo"_s,
                                 u"stateOfSupply"_s, u"taxTreatment"_s,   u"customerTaxTreatment"_s,
                                 u"taxableAmount"_s, u"cgst"_s,           u"sgst"_s,
                                 u"igst"_s,          u"totalTaxAmount"_s, u"invoiceAmount"_s};
        QStringList shown;
        for (int row = 0; row < 4; ++row) {
            QStringList cells;
            for (const QString &field : fields)
                cells.append(cell(grid, row, field));
            shown.append(cells.join(u'|'));
        }
        QCOMPARE(
            shown,
            (QStringList{
                u"Malabar Systems|32AAACM4821K1Z6|GS-1|Kerala (32)|LGST|B2B|100|9|9|0|18|118"_s,
                u"Chennai Digital Mart|33AABCC7314L1Z2|GS-2|Tamil Nadu (33)|IGST|B2B|250|0|0|"
                "45|45|295"_s,
                u"Anjali Menon|N/A|GS-3|Kerala (32)|LGST|B2C|100|0|6|0|0.01|112"_s,
                u"|N/A|N/A| ()|||0|0|0|0|0|80"_s}));
        QCOMPARE(cell(grid, 0, u"date"_s), u"04-09-2026"_s);
        QCOMPARE(footer(grid, u"igst"_s), u"45.00"_s);
        QCOMPARE(footer(grid, u"invoiceAmount"_s), u"605.00"_s);
        QCOMPARE(footer(grid, u"partyName"_s), u"Total"_s);
    }

    // A failed load is told once and keeps the rows shown.
    void failureKeepsTheRows()
    {
        QVERIFY(open(routes::gstr1Report.name, gst_sales::reply(sales())));
        DataGrid *grid = page()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 4);
        session().server().onJson(u"GET"_s, u"reports/sales"_s, 500, failedGstReply());
        session().toasts().clear();
        gstr1()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!gstr1()->sales.isLoading());
        QCOMPARE(grid->model()->rowCount(), 4);
        QCOMPARE(session().toasts().texts(), QStringList{u"Something is wrong"_s});
    }

    // The ledger lists the taxed sales only, with their HSN codes as the lines give them, the
    // state of supply of the customer's address and the payments' names.
    void ledgerRows()
    {
        QVERIFY(open(routes::salesTaxReport.name, gst_sales::reply(sales())));
        DataGrid *grid = page()->table();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(page()->title(), u"Sales Ledger Report"_s);
        QStringList shown;
        for (int row = 0; row < 3; ++row) {
            QStringList cells;
            for (const QString &field : {u"hsn"_s, u"voucherNo"_s, u"type"_s, u"partyName"_s,
                                         u"stateOfSupply"_s, u"partyGstin"_s, u"payments"_s})
                cells.append(cell(grid, row, field));
            shown.append(cells.join(u'|'));
        }
        QCOMPARE(shown,
                 (QStringList{
                     u"8471|GS-1|Goods|Malabar Systems|Kerala (32)|32AAACM4821K1Z6|Cash, Card"_s,
                     u"8471, 8471, 8528|GS-2|Goods|Chennai Digital Mart|N/A (33)|"
                     "33AABCC7314L1Z2|"_s,
                     u"8517|GS-3|Goods|Anjali Menon|N/A ||"_s}));
        QCOMPARE(footer(grid, u"totalTaxAmount"_s), u"63.01"_s);
        QCOMPARE(footer(grid, u"discount"_s), QString());
    }

    // Reset empties the customer and the period and asks at once.
    void ledgerResetLoadsAtOnce()
    {
        QVERIFY(open(routes::salesTaxReport.name, gst_sales::reply(sales())));
        AccountModel party;
        party.id = u"C1"_s;
        ledger()->customer = party;
        ledger()->resetHandler();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery,
                 u"from=&to=&customer=&type=Sales&categories=&location=L1&paymentAccounts="_s);
    }

    // The workbooks total the listed columns over every row, dates as "dd-MM-yyyy" text.
    void workbooks_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("dateCell");
        QTest::newRow("GSTR-1") << routes::gstr1Report.name.toString()
                                << u"-Reports-GSTR 1 Report.xlsx"_s
                                << QStringList{u"450"_s, u"9"_s,     u"15"_s,
                                               u"45"_s,  u"63.01"_s, u"605"_s}
                                << u"E2"_s;
        QTest::newRow("sales ledger")
            << routes::salesTaxReport.name.toString() << u"-Reports-Sales Tax Reports.xlsx"_s
            << QStringList{u"450"_s, u"63.01"_s, u"525"_s} << u"C2"_s;
    }
    void workbooks()
    {
        QFETCH(QString, route);
        QFETCH(QString, file);
        QFETCH(QStringList, totals);
        QFETCH(QString, dateCell);
        QVERIFY(open(route, gst_sales::reply(sales())));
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
        const int rows = page()->table()->model()->rowCount();
        QCOMPARE(cells[u"A%1"_s.arg(rows + 7)][u"value"_s].toString(), u"Total:"_s);
        totals.sort();
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s), totals);
        QCOMPARE(cells[dateCell][u"type"_s].toString(), u"s"_s);
        QCOMPARE(cells[dateCell][u"value"_s].toString(), u"04-09-2026"_s);
    }

    // The ledger's PDF: one table on A4 landscape at 2 cm margins, named after the title and
    // the moment it was written, no options asked.
    void ledgerPdf()
    {
        QVERIFY(open(routes::salesTaxReport.name, gst_sales::reply(sales())));
        QTRY_VERIFY(page()->table()->model()->rowCount() > 0);
        QTemporaryDir folder;
        page()->exportTarget.folder = folder.path();
        page()->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(page()->exportTo(report_frame::Export::pdf));
        QVERIFY2(QRegularExpression(u"^Sales Tax Reports-\\d{13}\\.pdf$"_s)
                     .match(QFileInfo(path).fileName())
                     .hasMatch(),
                 qPrintable(path));
        const outside_readers::Run info = outside_readers::run(u"pdfinfo"_s, {path});
        if (info.missing)
            QSKIP("pdfinfo is not installed");
        QVERIFY2(QRegularExpression(u"Page size:\\s+841\\.8\\d* x 595\\.2\\d* pts"_s)
                     .match(QString::fromUtf8(info.out))
                     .hasMatch(),
                 info.out.constData());
        const outside_readers::Run text = outside_readers::run(u"pdftotext"_s, {path, u"-"_s});
        QVERIFY(text.out.contains("Sales Tax Reports"));
        QVERIFY(text.out.contains("GS-2"));
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        for (const auto &[route, name] : {std::pair{routes::gstr1Report.name, "GSTR-1"},
                                          {routes::salesTaxReport.name, "ledger"}}) {
            QTest::addRow("%s, all reports", name)
                << route.toString() << u"View All Reports"_s << true;
            QTest::addRow("%s, its own", name) << route.toString() << u"View Tax Report"_s << true;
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
        (void)open(route, gst_sales::reply(sales()), {1366, 768}, false, {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(page());
            QTRY_COMPARE(loads().size(), 1);
            return;
        }
        QVERIFY(!page());
        const QString missing = look_test::missingFrom(PageStack::navigator()->currentWidget(),
                                                       {u"Access Denied"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(loads().size(), 0);
    }

    // Both reports' titles are in the titles' font and their filter rows write in the cells'
    // font.
    void filterRowInTheCellsFont()
    {
        for (const QStringView route : {routes::gstr1Report.name, routes::salesTaxReport.name}) {
            QVERIFY(open(route, gst_sales::reply(sales())));
            GridFilterHeader *header = page()->table()->view()->filterHeader();
            QCOMPARE(header->font().family(), u"Nunito Sans"_s);
            QCOMPARE(header->font().weight(), QFont::Medium);
            const QFont cells = page()->table()->view()->font();
            QCOMPARE(cells.family(), u"Nunito Sans"_s);
            QCOMPARE(cells.weight(), QFont::Normal);
            const auto &fields = header->fields();
            QVERIFY(!fields.isEmpty());
            for (const auto &[column, field] : fields)
                QCOMPARE(field->lineEdit()->font(), cells);
        }
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        const bool isSmall = size.width() < 768;
        for (const QStringView route : {routes::gstr1Report.name, routes::salesTaxReport.name}) {
            QVERIFY(open(route, gst_sales::reply(sales()), size, dark));
            QTRY_VERIFY(page()->table()->model()->rowCount() > 0);
            const bool gst = route == routes::gstr1Report.name;
            QStringList shown{gst       ? u"GSTR 1 Report"_s
                              : isSmall ? u"Sale Ledger Report"_s
                                        : u"Sales Ledger Report"_s,
                              u"GS-1"_s};
            const auto missing = [this, shown] {
                return look_test::missingFrom(page(), shown, {});
            };
            QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
            look_visit::picture(*m_visit, gst ? u"gstr1_report"_s : u"sales_tax_report"_s, dark,
                                size);
        }
        // An empty day: the grid's own empty state.
        QVERIFY(open(routes::gstr1Report.name, gst_sales::reply({}), size, dark));
        QTRY_COMPARE(page()->table()->loadState(), DataGrid::LoadState::empty);
        look_visit::picture(*m_visit, u"gstr1_report_empty"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstGstr1Report)
#include "tst_gstr1_report.moc"
