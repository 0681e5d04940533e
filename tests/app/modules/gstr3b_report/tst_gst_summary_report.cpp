// The GSTR-3B and GSTR-2 screens over the fake server: what opening, Filter and Reset ask, the
// columns on both widths, the GSTR-3B's lines (a return against the sales) with their sums, a
// failure keeping them and the exports read back; the GSTR-2's notice in place of rows and
// totals with both exports off; the right that opens them and the pictures in light and dark at
// both sizes.
#include "app/core/container.h"
#include "app/modules/gstr2_report/gstr2_report_screens.h"
#include "app/modules/gstr3b_report/controllers/gst_summary_report_controller.h"
#include "app/modules/gstr3b_report/gstr3b_report_screens.h"
#include "app/modules/gstr3b_report/views/gst_summary_report_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_filter_box.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/pdf_export_view.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

class TstGstSummaryReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    // A local sale of two at 18 %, an inter-state one at 12 %, a return of one of the first
    // sale's units and an exempt sale that counts nowhere.
    static QList<gst_sales::Sale> period()
    {
        using namespace gst_sales;
        const QJsonObject computer = product(u"8471"_s, 18);
        const QJsonObject phone = product(u"8517"_s, 12);
        return {{.invoiceNo = u"GS-1"_s,
                 .lines = {line(computer, 2, 100, 118, 36)},
                 .customer = customer(u"Malabar"_s, u"32AAA"_s, u"Kerala"_s, u"32"_s),
                 .payments = {u"Cash"_s}},
                {.invoiceNo = u"GS-2"_s,
                 .taxTreatment = u"IGST"_s,
                 .gstType = u"IGST"_s,
                 .lines = {line(phone, 1, 1000, 1120, 120)},
                 .customer = customer(u"Chennai"_s, u"33BBB"_s, u"Tamil Nadu"_s, u"33"_s)},
                {.invoiceNo = u"GR-1"_s,
                 .lines = {line(computer, 1, 100, 118, 18)},
                 .customer = customer(u"Malabar"_s, u"32AAA"_s, u"Kerala"_s, u"32"_s),
                 .isSaleReturn = true},
                {.invoiceNo = u"GS-3"_s,
                 .taxTreatment = u"Exempted"_s,
                 .lines = {line(product(u"4901"_s, 0), 4, 250, 250)}}};
    }

    bool open(const QString &route, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        const bool started =
            look_visit::open(m_visit, u"/dsr"_s, dark, size, [&](SessionFixture &f) {
                f.server().onJson(u"GET"_s, u"reports/sales"_s, 200, gst_sales::reply(period()));
                if (!rights.isEmpty())
                    f.signInAs(rights);
            });
        if (!started)
            return false;
        if (route == routes::gstr3bReport.name)
            PageStack::push(routes::gstr3bReport);
        else
            PageStack::push(routes::gstr2Report);
        if (!rights.isEmpty())
            return true;
        return QTest::qWaitFor([this] {
            return page() && loads().size() == 1 && !controller()->summaryLines.isLoading();
        });
    }
    SessionFixture &session() { return *m_visit->session; }
    GstSummaryReportView *page() const
    {
        return PageStack::navigator()->findChild<GstSummaryReportView *>();
    }
    GstSummaryReportController *controller() const
    {
        if (auto *c = Container::find<Gstr3bReportController>())
            return c;
        return Container::find<Gstr2ReportController>();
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
    static QStringList titles(const DataGrid *grid)
    {
        QStringList out;
        for (const grid::GridColumn &column : grid->state().columns())
            if (!column.hidden)
                out.append(column.title);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerGstr3bReportScreens();
        registerGstr2ReportScreens();
    }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    void routes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::newRow("GSTR-3B") << routes::gstr3bReport.name.toString() << u"GSTR 3B Report"_s;
        QTest::newRow("GSTR-2") << routes::gstr2Report.name.toString() << u"GSTR 2 Report"_s;
    }

    // Opening asks today's sales and returns for every party; a party chosen sends its id as
    // one value with Filter; Reset asks nothing, and Filter then asks today for every party.
    void queries_data() { routes_data(); }
    void queries()
    {
        QFETCH(QString, route);
        QVERIFY(open(route));
        const QString today = DatePeriod::text(QDate::currentDate());
        const QString opening = u"from=%1&to=%1&customer=&type=All&categories=&location=L1&"
                                "paymentAccounts="_s.arg(today);
        QCOMPARE(loads().first().rawQuery, opening);
        AccountModel party;
        party.id = u"A&B=1"_s;
        controller()->customer = party;
        controller()->period = DatePeriod::Range{QDate(2026, 9, 1), QDate(2026, 9, 30)};
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery,
                 u"from=01-09-2026&to=30-09-2026&customer=A%26B%3D1&type=All&categories=&"
                 "location=L1&paymentAccounts="_s);
        controller()->resetHandler();
        QTest::qWait(50);
        QCOMPARE(loads().size(), 2);
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 3);
        QCOMPARE(loads().last().rawQuery, opening);
    }

    // The columns: sixteen from "HSN" on a large window, ten from "S/n" on a small one; the
    // title. The GSTR-3B shows its lines, its footer and both exports; the GSTR-2 its notice in
    // place of rows, no footer, and neither export offered.
    void thePage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<bool>("summarised");
        const QStringList large{u"HSN"_s,
                                u"Voucher No"_s,
                                u"Date"_s,
                                u"Type"_s,
                                u"Party"_s,
                                u"State Of Supply"_s,
                                u"Party GSTIN"_s,
                                u"Total Quantity"_s,
                                u"Total Taxable Amount"_s,
                                u"Tax Rate"_s,
                                u"Total CGST"_s,
                                u"Total SGST"_s,
                                u"Total IGST"_s,
                                u"Total Tax Amount"_s,
                                u"Final Amount"_s,
                                u"Payments"_s};
        const QStringList small{u"S/n"_s,
                                u"HSN"_s,
                                u"Type"_s,
                                u"Total Quantity"_s,
                                u"Total Taxable Amount"_s,
                                u"Tax Rate"_s,
                                u"Total CGST"_s,
                                u"Total SGST"_s,
                                u"Total Tax Amount"_s,
                                u"Final Amount"_s};
        QTest::newRow("GSTR-3B, large") << routes::gstr3bReport.name.toString()
                                        << u"GSTR 3B Report"_s << QSize(1366, 768) << large << true;
        QTest::newRow("GSTR-3B, small") << routes::gstr3bReport.name.toString()
                                        << u"GSTR 3B Report"_s << QSize(700, 900) << small << true;
        QTest::newRow("GSTR-2, large") << routes::gstr2Report.name.toString() << u"GSTR 2 Report"_s
                                       << QSize(1366, 768) << large << false;
        QTest::newRow("GSTR-2, small") << routes::gstr2Report.name.toString() << u"GSTR 2 Report"_s
                                       << QSize(700, 900) << small << false;
    }
    void thePage()
    {
        QFETCH(QString, route);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QStringList, columns);
        QFETCH(bool, summarised);
        QVERIFY(open(route, size));
        QCOMPARE(page()->title(), title);
        QCOMPARE(titles(page()->grid()), columns);
        const QStringList actions = page()->actionTitles();
        // A large window keeps its filter on the page, a small one in the title bar's panel.
        const bool large = size.width() > 1000;
        QCOMPARE(!page()->filterBox(), !large);
        const QWidget *filter = page()->actionButtonAt(0);
        if (large)
            QVERIFY(!filter || !filter->isVisibleTo(page()));
        else
            QVERIFY2(actions.contains(u"Filter"_s), qPrintable(actions.join(u',')));
        if (summarised) {
            QTRY_COMPARE(page()->grid()->model()->rowCount(), 3);
            QVERIFY(!page()->notice());
            QVERIFY(page()->grid()->footer()->isVisibleTo(page()));
            QVERIFY(actions.contains(u"PDF"_s));
            return;
        }
        QCOMPARE(page()->grid()->model()->rowCount(), 0);
        QVERIFY(!page()->grid()->footer()->isVisibleTo(page()));
        QTRY_VERIFY(page()->notice()->isVisible());
        QCOMPARE(page()->notice()->text(), u"The GSTR 2 summary is not available yet"_s);
        // The PDF and Excel actions (the second and third) are not offered, nor the small
        // window's sheet they fold into.
        for (const qsizetype action : {1, 2}) {
            const QWidget *button = page()->actionButtonAt(action);
            QVERIFY(!button || !button->isVisibleTo(page()));
        }
        const QWidget *more = page()->actionMenuButton();
        QVERIFY(!more || !more->isVisibleTo(page()));
    }

    // The large window's filter box: closed at first, the party and the period in it; Filter
    // asks with them, Reset brings back today and no party without asking.
    void theFilterBox_data() { routes_data(); }
    void theFilterBox()
    {
        QFETCH(QString, route);
        QVERIFY(open(route));
        CustomFilterBox *box = page()->filterBox();
        QVERIFY(box);
        QVERIFY(!box->isExpanded());
        box->setExpanded(true);
        QTRY_VERIFY(box->body()->isVisible());
        auto *filter = box->findChild<FilterButton *>();
        auto *reset = box->findChild<ResetButton *>();
        QVERIFY(filter && reset);
        QVERIFY(box->findChild<CustomerDropDownSearch *>());
        AccountModel party;
        party.id = u"P1"_s;
        party.name = u"Malabar"_s;
        controller()->customer = party;
        controller()->period = DatePeriod::Range{QDate(2026, 9, 1), QDate(2026, 9, 30)};
        QTest::mouseClick(filter, Qt::LeftButton);
        QTRY_COMPARE(loads().size(), 2);
        QCOMPARE(loads().last().rawQuery,
                 u"from=01-09-2026&to=30-09-2026&customer=P1&type=All&categories=&location=L1&"
                 "paymentAccounts="_s);
        QTest::mouseClick(reset, Qt::LeftButton);
        QTRY_VERIFY(!controller()->customer.value().has_value());
        QCOMPARE(controller()->fromDate(), DatePeriod::text(QDate::currentDate()));
        QTest::qWait(50);
        QCOMPARE(loads().size(), 2);
    }

    // One line an item line of each GST sale and return, in the reply's order; a local sale's
    // tax halved into CGST and SGST, an inter-state one's all IGST; the return's figures
    // against the sales (its rate as it is); the exempt sale left out. The footers add up
    // what the period owes.
    void theLines()
    {
        QVERIFY(open(routes::gstr3bReport.name.toString()));
        DataGrid *grid = page()->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 3);
        const QStringList fields{
            u"hsn"_s,           u"voucherNo"_s,      u"partyName"_s,   u"qty"_s,
            u"taxableAmount"_s, u"taxRate"_s,        u"cgst"_s,        u"sgst"_s,
            u"igst"_s,          u"totalTaxAmount"_s, u"finalAmount"_s, u"stateOfSupply"_s};
        const auto line = [&](int row) {
            QStringList cells;
            for (const QString &field : fields)
                cells.append(cell(grid, row, field));
            return cells.join(u'|');
        };
        QCOMPARE(line(0), u"8471|GS-1|Malabar|2|200|18|18|18|0|36|236|Kerala (32)"_s);
        QCOMPARE(line(1), u"8517|GS-2|Chennai|1|1,000|12|0|0|120|120|1,120|Tamil Nadu (33)"_s);
        QCOMPARE(line(2), u"8471|GR-1|Malabar|-1|-100|18|-9|-9|0|-18|-118|Kerala (32)"_s);
        QCOMPARE(footer(grid, u"hsn"_s), u"Total"_s);
        QCOMPARE(footer(grid, u"taxableAmount"_s), u"1100.00"_s);
        QCOMPARE(footer(grid, u"cgst"_s), u"9.00"_s);
        QCOMPARE(footer(grid, u"sgst"_s), u"9.00"_s);
        QCOMPARE(footer(grid, u"igst"_s), u"120.00"_s);
        QCOMPARE(footer(grid, u"totalTaxAmount"_s), u"138.00"_s);
        QCOMPARE(footer(grid, u"finalAmount"_s), u"1238.00"_s);
    }

    // A failed load keeps the lines shown; the next that comes back replaces them.
    void aFailureKeepsTheLines()
    {
        QVERIFY(open(routes::gstr3bReport.name.toString()));
        QTRY_COMPARE(page()->grid()->model()->rowCount(), 3);
        session().server().onJson(u"GET"_s, u"reports/sales"_s, 500,
                                  R"({"success":false,"message":"Could not read"})");
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!controller()->summaryLines.isLoading());
        QVERIFY(controller()->summaryLines.error());
        QCOMPARE(page()->grid()->model()->rowCount(), 3);
        // A reply of another shape is a failure too.
        session().server().onJson(u"GET"_s, u"reports/sales"_s, 200,
                                  R"({"success":true,"data":{"sales":[]}})");
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 3);
        QTRY_VERIFY(!controller()->summaryLines.isLoading());
        QVERIFY(controller()->summaryLines.error());
        QCOMPARE(page()->grid()->model()->rowCount(), 3);
        session().server().onJson(u"GET"_s, u"reports/sales"_s, 200,
                                  gst_sales::reply({period().at(1)}));
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 4);
        QTRY_COMPARE(page()->grid()->model()->rowCount(), 1);
    }

    // The workbook's "Total:" adds every line (the return against the sales); the PDF holds the
    // title and the vouchers.
    void exportsReadBack()
    {
        QVERIFY(open(routes::gstr3bReport.name.toString()));
        QTRY_COMPARE(page()->grid()->model()->rowCount(), 3);
        QTemporaryDir folder;
        page()->exportTarget.folder = folder.path();
        page()->exportTarget.businessName = u"Shop"_s;
        page()->exportTarget.open = [](const QString &) {};
        page()->exportTarget.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString path = QCoro::waitFor(page()->exportTo(report_frame::Export::excel));
        QVERIFY2(path.endsWith(u"Shop-Reports-GSTR 3B Report.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        // Quantity 2, taxable 1,100, CGST and SGST 9 each, IGST 120, tax 138, final 1,238.
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s),
                 (QStringList{u"1100"_s, u"120"_s, u"1238"_s, u"138"_s, u"2"_s, u"9"_s, u"9"_s}));

        const QString pdf = QCoro::waitFor(page()->exportTo(report_frame::Export::pdf));
        QVERIFY2(pdf.endsWith(u"Shop-Reports-GSTR 3B Report.pdf"_s), qPrintable(pdf));
        const outside_readers::Run text = outside_readers::run(u"pdftotext"_s, {pdf, u"-"_s});
        if (text.missing)
            QSKIP("pdftotext is not installed");
        QVERIFY(text.out.contains("GSTR 3B Report"));
        QVERIFY(text.out.contains("GR-1"));
        QVERIFY(text.out.contains("8517"));
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        for (const auto &[route, name] : {std::pair{routes::gstr3bReport.name, "GSTR-3B"},
                                          {routes::gstr2Report.name, "GSTR-2"}}) {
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
        (void)open(route, {1366, 768}, false, {right});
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

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QVERIFY(open(routes::gstr3bReport.name.toString(), size, dark));
        QTRY_COMPARE(page()->grid()->model()->rowCount(), 3);
        if (CustomFilterBox *box = page()->filterBox())
            box->setExpanded(true);
        look_visit::picture(*m_visit, u"gstr3b_report"_s, dark, size);
        m_visit.reset();
        QVERIFY(open(routes::gstr2Report.name.toString(), size, dark));
        QTRY_VERIFY(page()->notice()->isVisible());
        look_visit::picture(*m_visit, u"gstr2_report"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstGstSummaryReport)
#include "tst_gst_summary_report.moc"
