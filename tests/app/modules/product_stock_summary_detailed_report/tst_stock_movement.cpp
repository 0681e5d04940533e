// The stock movement report over the fake server: nothing asked from the reports until
// Refresh, a product's day asked at once from its page, the rows' stand-ins for what is
// missing, totals over every row shown, the voucher link, Reset, the workbook's totals, the
// desktop notice on a small window, the rights and the pictures.
#include "app/core/container.h"
#include "app/modules/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"
#include "app/modules/product_stock_summary_detailed_report/product_stock_summary_detailed_report_screens.h"
#include "app/modules/product_stock_summary_detailed_report/views/product_stock_summary_detailed_report_view.h"
#include "app/routes/arguments/reports.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/switch_to_desktop_mod_view.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace stock_movement_test {

// An opening balance (no voucher), a sale, a count whose type is "voucher", and a transfer
// that says neither its number, its type nor its account.
QByteArray ledgerReply()
{
    return R"({"success":true,"data":[
      {"date":"2026-04-01T00:00:00.000Z","product":"Rice","productId":"P1","voucherNo":null,
       "voucherId":null,"voucherType":"Opening Stock","debitQuantity":40,"creditQuantity":0,
       "unitPrice":150},
      {"date":"2026-04-02T10:00:00.000Z","product":"Rice","productId":"P1","voucherNo":"INV-1",
       "voucherId":"S1","voucherType":"sale","accountName":"Walk-in","debitQuantity":0,
       "creditQuantity":2.5,"unitPrice":195},
      {"date":"2026-04-03T10:00:00.000Z","product":"Rice","productId":"P1","voucherNo":"PSV-1",
       "voucherId":"V1","voucherType":"voucher","debitQuantity":0,"creditQuantity":1,
       "unitPrice":150},
      {"date":"2026-04-04T10:00:00.000Z","product":"Rice","productId":"P1","voucherId":"T1",
       "debitQuantity":0,"creditQuantity":3,"unitPrice":150}]})";
}

} // namespace stock_movement_test

using stock_movement_test::ledgerReply;

class TstStockMovement : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(std::optional<route_args::ProductStockSummaryDetailedReport> product = std::nullopt,
              QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/v2/product/stock-movement"_s, 200, ledgerReply());
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        if (product)
            PageStack::push(routes::productStockSummaryDetailedReport, *product);
        else
            PageStack::push(routes::productStockSummaryDetailedReport);
        return rights.isEmpty() ? QTest::qWaitFor([this] { return controller() != nullptr; })
                                : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    ProductStockSummaryDetailedReportController *controller() const
    {
        return Container::find<ProductStockSummaryDetailedReportController>();
    }
    ProductStockSummaryDetailedReportView *view() const
    {
        return PageStack::navigator()->findChild<ProductStockSummaryDetailedReportView *>();
    }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/v2/product/stock-movement"_s);
    }
    bool loaded(qsizetype count)
    {
        return QTest::qWaitFor([&] {
            return loads().size() == count && !controller()->movements.isLoading() &&
                   view()->grid()->model()->rowCount() > 0;
        });
    }
    static QString cell(const DataGrid *grid, int row, const QString &field)
    {
        return grid->model()->text(row, grid->model()->columnOf(field));
    }
    static QString footer(const DataGrid *grid, const QString &field)
    {
        return grid->footerText(grid->model()->columnOf(field));
    }
    static QString today() { return DatePeriod::text(QDate::currentDate()); }

private Q_SLOTS:
    void initTestCase() { registerProductStockSummaryDetailedReportScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // From the reports nothing is asked until Refresh, which asks for today at the location.
    void refreshAsksForToday()
    {
        QVERIFY(open());
        QTest::qWait(100);
        QCOMPARE(loads().size(), 0);
        controller()->getReports();
        QVERIFY(loaded(1));
        QCOMPARE(loads().last().rawQuery, u"from=%1&to=%1&location=L1"_s.arg(today()));
    }

    // From a product's page its day is asked at once, its id one value however it is spelt.
    void aProductLoadsAtOnce()
    {
        QVERIFY(open(route_args::ProductStockSummaryDetailedReport{
            .id = u"P1&a=b"_s, .name = u"Rice"_s, .sku = u"R1"_s}));
        QVERIFY(loaded(1));
        QCOMPARE(loads().last().rawQuery,
                 u"from=%1&to=%1&product=P1%26a%3Db&location=L1"_s.arg(today()));
        QCOMPARE(controller()->product.displayText(), u"Rice"_s);
    }

    // The rows say "-", "N/A" and "-" for what is missing; every row counts in both totals,
    // the opening balance without a voucher too; the filter row narrows the totals.
    void rowsAndTotals()
    {
        QVERIFY(open());
        controller()->getReports();
        QVERIFY(loaded(1));
        DataGrid *grid = view()->grid();
        QCOMPARE(grid->model()->rowCount(), 4);
        QCOMPARE(cell(grid, 1, u"date"_s), u"02-04-2026"_s);
        QCOMPARE(cell(grid, 1, u"voucherNo"_s), u"INV-1"_s);
        QCOMPARE(cell(grid, 3, u"voucherNo"_s), u"-"_s);
        QCOMPARE(cell(grid, 3, u"voucherType"_s), u"N/A"_s);
        QCOMPARE(cell(grid, 3, u"accountName"_s), u"-"_s);
        QCOMPARE(footer(grid, u"debitQuantity"_s), u"40.00"_s);
        QCOMPARE(footer(grid, u"creditQuantity"_s), u"6.50"_s);
        QCOMPARE(footer(grid, u"unitPrice"_s), QString());
        QCOMPARE(footer(grid, u"date"_s), u"Total"_s);
    }

    // A "voucher" row's number opens the voucher; a row of no type opens nothing.
    void voucherNumbersOpen_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("route");
        QTest::newRow("voucher") << 2 << u"/voucher-details"_s;
        QTest::newRow("no type") << 3 << routes::productStockSummaryDetailedReport.name.toString();
    }
    void voucherNumbersOpen()
    {
        QFETCH(int, row);
        QFETCH(QString, route);
        QVERIFY(open());
        controller()->getReports();
        QVERIFY(loaded(1));
        DataGrid *grid = view()->grid();
        Q_EMIT grid->actionTriggered(row, u"voucher"_s);
        QTRY_COMPARE(PageStack::current(), route);
    }

    // Reset brings back the opening day and no item, and asks nothing.
    void resetKeepsTheRows()
    {
        QVERIFY(
            open(route_args::ProductStockSummaryDetailedReport{.id = u"P1"_s, .name = u"Rice"_s}));
        QVERIFY(loaded(1));
        controller()->period = DatePeriod::Range{QDate(2024, 4, 1), QDate(2024, 4, 30)};
        controller()->resetHandler();
        QTest::qWait(50);
        QCOMPARE(loads().size(), 1);
        QCOMPARE(controller()->fromDate(), today());
        QCOMPARE(controller()->toDate(), today());
        QVERIFY(!controller()->product());
        QCOMPARE(view()->grid()->model()->rowCount(), 4);
    }

    // A failed load keeps the rows shown.
    void failureKeepsTheRows()
    {
        QVERIFY(open());
        controller()->getReports();
        QVERIFY(loaded(1));
        session().server().onJson(u"GET"_s, u"reports/v2/product/stock-movement"_s, 200,
                                  R"({"success":true,"data":{"a":1}})");
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!controller()->movements.isLoading());
        QCOMPARE(view()->grid()->model()->rowCount(), 4);
    }

    // The workbook totals both quantities over every row the filter row keeps, as the footers
    // do, and not the unit price.
    void workbookTotalsTheQuantities_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("every row") << QString() << QStringList{u"40"_s, u"6.5"_s};
        QTest::newRow("the sale alone") << u"sale"_s << QStringList{u"0"_s, u"2.5"_s};
    }
    void workbookTotalsTheQuantities()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, totals);
        QVERIFY(open());
        controller()->getReports();
        QVERIFY(loaded(1));
        DataGrid *grid = view()->grid();
        if (!type.isEmpty()) {
            grid->setFilterRows({{u"voucherType"_s, u"Equals"_s, type}});
            QTRY_COMPARE(grid->model()->rowCount(), 1);
        }
        QStringList footers{QString::number(footer(grid, u"debitQuantity"_s).toDouble()),
                            QString::number(footer(grid, u"creditQuantity"_s).toDouble())};
        footers.sort();
        totals.sort();
        QCOMPARE(footers, totals);
        QTemporaryDir folder;
        view()->exportTarget.folder = folder.path();
        view()->exportTarget.open = [](const QString &) {};
        const QString path = QCoro::waitFor(view()->exportTo(report_frame::Export::excel));
        QVERIFY2(path.endsWith(u"-Reports-Stock Movement Report.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(outside_readers::rowNumbers(read.json()[u"cells"_s].toObject(), u"Total:"_s),
                 totals);
    }

    // The PDF writes the title and every row, the missing numbers as "-".
    void pdfOfTheRows()
    {
        QVERIFY(open());
        controller()->getReports();
        QVERIFY(loaded(1));
        QTemporaryDir folder;
        view()->exportTarget.folder = folder.path();
        view()->exportTarget.open = [](const QString &) {};
        view()->exportTarget.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString path = QCoro::waitFor(view()->exportTo(report_frame::Export::pdf));
        QVERIFY2(path.endsWith(u"-Reports-Stock Movement Report.pdf"_s), qPrintable(path));
        const outside_readers::Run text = outside_readers::run(u"pdftotext"_s, {path, u"-"_s});
        if (text.missing)
            QSKIP("pdftotext is not installed");
        const QString shown = QString::fromUtf8(text.out);
        for (const QString &wanted : {u"Stock Movement Report"_s, u"INV-1"_s, u"PSV-1"_s,
                                      u"Opening Stock"_s, u"02-04-2026"_s})
            QVERIFY2(shown.contains(wanted), qPrintable(wanted + u" in: "_s + shown));
    }

    // A small window shows the desktop notice, and "Back" leaves it.
    void smallWindowNotice()
    {
        QVERIFY(open(std::nullopt, {700, 900}));
        QTRY_VERIFY(PageStack::navigator()->findChild<SwitchToDesktopModView *>());
        const QString missing = look_test::missingFrom(
            PageStack::navigator()->currentWidget(),
            {u"Stock Movement Report"_s, u"Switch Desktop for Full Functionality"_s, u"Back"_s},
            {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(!view());
    }

    void theRightOpensThePage_data()
    {
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all reports") << u"View All Reports"_s << true;
        QTest::newRow("the stock report's") << u"View Stock Report"_s << true;
        QTest::newRow("the summary's") << u"View Stock Summary"_s << false;
    }
    void theRightOpensThePage()
    {
        QFETCH(QString, right);
        QFETCH(bool, opens);
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open(route_args::ProductStockSummaryDetailedReport{.id = u"P1"_s}, {1366, 768}, false,
                   {right});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
        if (opens) {
            QTRY_VERIFY(view());
            QTRY_COMPARE(loads().size(), 1);
            return;
        }
        QVERIFY(!view());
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
        QVERIFY(open(route_args::ProductStockSummaryDetailedReport{.id = u"P1"_s}, size, dark));
        const bool small = size.width() < 768;
        if (!small)
            QVERIFY(loaded(1));
        const QStringList shown = small ? QStringList{u"Switch Desktop for Full Functionality"_s}
                                        : QStringList{u"Stock Movement Report"_s, u"INV-1"_s};
        const auto missing = [shown] {
            return look_test::missingFrom(PageStack::navigator()->currentWidget(), shown, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"stock_movement"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstStockMovement)
#include "tst_stock_movement.moc"
