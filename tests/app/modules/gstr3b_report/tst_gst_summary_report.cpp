// The GSTR-3B and GSTR-2 screens over the fake server: what opening, Filter and Reset ask, the
// columns on both widths, the notice in place of rows and totals with both exports off, the
// right that opens them and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/gstr2_report/gstr2_report_screens.h"
#include "app/modules/gstr3b_report/controllers/gst_summary_report_controller.h"
#include "app/modules/gstr3b_report/gstr3b_report_screens.h"
#include "app/modules/gstr3b_report/views/gst_summary_report_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/gst_sales.h"
#include "support/look_visit.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstGstSummaryReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(const QString &route, QSize size = {1366, 768}, bool dark = false,
              const QList<QString> &rights = {})
    {
        gst_sales::Sale sale{.invoiceNo = u"GS-1"_s, .taxValue = 18, .finalTotal = 118};
        const bool started =
            look_visit::open(m_visit, u"/dsr"_s, dark, size, [&](SessionFixture &f) {
                f.server().onJson(u"GET"_s, u"reports/sales"_s, 200, gst_sales::reply({sale}));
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
        return QTest::qWaitFor(
            [this] { return page() && loads().size() == 1 && !controller()->sales.isLoading(); });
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
    // title; the notice in place of rows, no footer, and neither export offered.
    void thePage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("columns");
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
                                        << u"GSTR 3B Report"_s << QSize(1366, 768) << large;
        QTest::newRow("GSTR-3B, small") << routes::gstr3bReport.name.toString()
                                        << u"GSTR 3B Report"_s << QSize(700, 900) << small;
        QTest::newRow("GSTR-2, large") << routes::gstr2Report.name.toString() << u"GSTR 2 Report"_s
                                       << QSize(1366, 768) << large;
    }
    void thePage()
    {
        QFETCH(QString, route);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QStringList, columns);
        QVERIFY(open(route, size));
        QCOMPARE(page()->title(), title);
        QCOMPARE(titles(page()->grid()), columns);
        QCOMPARE(page()->grid()->model()->rowCount(), 0);
        QVERIFY(!page()->grid()->footer()->isVisibleTo(page()));
        QTRY_VERIFY(page()->notice()->isVisible());
        QCOMPARE(page()->notice()->text(), u"The "_s + QString(title).remove(u" Report"_s) +
                                               u" summary is not available yet"_s);
        const QStringList actions = page()->actionTitles();
        QVERIFY2(actions.contains(u"Filter"_s), qPrintable(actions.join(u',')));
        // The PDF and Excel actions (the second and third) are not offered, nor the small
        // window's sheet they fold into.
        for (const qsizetype action : {1, 2}) {
            const QWidget *button = page()->actionButtonAt(action);
            QVERIFY(!button || !button->isVisibleTo(page()));
        }
        const QWidget *more = page()->actionMenuButton();
        QVERIFY(!more || !more->isVisibleTo(page()));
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
        QTRY_VERIFY(page()->notice()->isVisible());
        look_visit::picture(*m_visit, u"gstr3b_report"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstGstSummaryReport)
#include "tst_gst_summary_report.moc"
