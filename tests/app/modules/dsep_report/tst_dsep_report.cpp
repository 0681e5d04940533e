// The DSEP report over the fake server: today's figures of the selected location, the amounts
// as written ("-" for zero), the debit less the credit, Cr and Dr, a reply without success
// keeping what is shown, an empty period refused, each grid's workbook, the right that opens
// the page and the pictures in light and dark at both sizes.
#include "app/core/container.h"
#include "app/modules/dsep_report/controllers/dsep_report_controller.h"
#include "app/modules/dsep_report/dsep_report_screens.h"
#include "app/modules/dsep_report/views/dsep_report_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/date_periods.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/shop_session.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QByteArray dsepReply =
    R"({"success":true,"data":{"primaryTable":[)"
    R"({"id":"sale","name":"Sales","isCredit":true,"totalAmount":1.5,"actualAmount":0,)"
    R"("dueAmount":-20,"bankDebit":1250.456,"bankCredit":0,"cashDebit":0,"cashCredit":0,)"
    R"("advanceBalance":0,"adjustment":3},)"
    R"({"id":"purchase","name":"Purchase","isCredit":false,"totalAmount":900,"actualAmount":900,)"
    R"("dueAmount":0,"bankDebit":0,"bankCredit":400,"cashDebit":0,"cashCredit":500,)"
    R"("advanceBalance":0,"adjustment":0}],)"
    R"("paymentAccounts":[{"id":"c","name":"Cash","openingBalance":0,"totalDebit":100,)"
    R"("totalCredit":250,"closingBalance":-150},)"
    R"({"id":"b","name":"Bank","openingBalance":10,"totalDebit":75,"totalCredit":75,)"
    R"("closingBalance":10}]}})";

int dsepColumnOf(const DataGrid *grid, const QString &field)
{
    const QList<grid::GridColumn> columns = grid->state().columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field == field)
            return i;
    return -1;
}

QString dsepCell(const DataGrid *grid, int row, const QString &field)
{
    return grid->model()->index(row, dsepColumnOf(grid, field)).data().toString();
}

} // namespace

class TstDsepReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    bool open(QSize size = {1366, 768}, bool dark = false, const QList<QString> &rights = {})
    {
        const bool started = look_visit::open(m_visit, u"/dsr", dark, size, [&](SessionFixture &f) {
            f.server().onJson(u"GET"_s, u"reports/v2/dsep"_s, 200, dsepReply);
            if (!rights.isEmpty())
                f.signInAs(rights);
        });
        if (!started)
            return false;
        PageStack::push(routes::dsepReport);
        return rights.isEmpty() ? QTest::qWaitFor([this] {
            return view() && loads().size() == 1 && !controller()->reportData.isLoading();
        })
                                : true;
    }
    SessionFixture &session() { return *m_visit->session; }
    DsepReportController *controller() const { return Container::find<DsepReportController>(); }
    DsepReportView *view() const { return PageStack::navigator()->findChild<DsepReportView *>(); }
    QList<FakeServer::Request> loads()
    {
        return session().requestsTo(u"GET"_s, u"reports/v2/dsep"_s);
    }

private Q_SLOTS:
    void initTestCase() { registerDsepReportScreens(); }
    void cleanup()
    {
        PermissionCheckerView::setDefaultChecker({});
        m_visit.reset();
    }

    // One request for today at the selected location; the figures as written.
    void opensOnToday()
    {
        QVERIFY(open());
        const QString today = DatePeriod::text(QDate::currentDate());
        QCOMPARE(loads().first().rawQuery, u"from=%1&to=%1&location=L1"_s.arg(today));
        DataGrid *summary = view()->primaryTable();
        QTRY_COMPARE(summary->model()->rowCount(), 2);
        QCOMPARE(dsepCell(summary, 0, u"item"_s), u"Sales"_s);
        QCOMPARE(dsepCell(summary, 0, u"type"_s), u"Cr"_s);
        QCOMPARE(dsepCell(summary, 1, u"type"_s), u"Dr"_s);
        QCOMPARE(dsepCell(summary, 0, u"voucherValue"_s), u"1.50"_s);
        QCOMPARE(dsepCell(summary, 0, u"actualValue"_s), u"-"_s);
        QCOMPARE(dsepCell(summary, 0, u"due"_s), u"-20.00"_s);
        QCOMPARE(dsepCell(summary, 0, u"bankDr"_s), u"1250.46"_s);
        QVERIFY(summary->state().columns().at(dsepColumnOf(summary, u"adjustment"_s)).hidden);
        DataGrid *accounts = view()->paymentAccountsTable();
        QCOMPARE(accounts->model()->rowCount(), 2);
        QCOMPARE(dsepCell(accounts, 0, u"difference"_s), u"-150.00"_s);
        QCOMPARE(dsepCell(accounts, 1, u"difference"_s), u"-"_s);
        QCOMPARE(dsepCell(accounts, 1, u"openingBalance"_s), u"10.00"_s);
        QCOMPARE(dsepCell(accounts, 0, u"openingBalance"_s), u"-"_s);
    }

    void amountTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << u"-"_s;
        QTest::newRow("1.5") << 1.5 << u"1.50"_s;
        QTest::newRow("-20") << -20.0 << u"-20.00"_s;
        QTest::newRow("ungrouped") << 123456.789 << u"123456.79"_s;
    }
    void amountTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(DsepReportController::amountText(value), text);
    }

    // A reply that does not say success keeps the figures and says nothing; an empty period is
    // refused before anything is sent.
    void keepsWhatIsShown()
    {
        QVERIFY(open());
        DataGrid *summary = view()->primaryTable();
        QTRY_COMPARE(summary->model()->rowCount(), 2);
        session().toasts().clear();
        session().server().onJson(
            u"GET"_s, u"reports/v2/dsep"_s, 200,
            R"({"success":false,"data":{"primaryTable":[],"paymentAccounts":[]}})");
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 2);
        QTRY_VERIFY(!controller()->reportData.isLoading());
        QCOMPARE(summary->model()->rowCount(), 2);
        QVERIFY(session().toasts().isEmpty());

        controller()->resetFilters();
        QCOMPARE(session().toasts().texts(), QStringList{u"Please select a date"_s});
        QCOMPARE(loads().size(), 2);
        QCOMPARE(summary->model()->rowCount(), 2);

        // A period chosen goes with the next "Filter".
        controller()->period = DatePeriod::Range{QDate(2026, 4, 1), QDate(2027, 3, 31)};
        controller()->getReports();
        QTRY_COMPARE(loads().size(), 3);
        QCOMPARE(loads().last().rawQuery, u"from=01-04-2026&to=31-03-2027&location=L1"_s);
    }

    // Each grid's workbook holds its own columns and no total line; both are named alike.
    void workbooks_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("notThere");
        QTest::newRow("summary") << 0 << u"Voucher Value"_s << u"Closing Balance"_s;
        QTest::newRow("payment accounts") << 1 << u"Closing Balance"_s << u"Voucher Value"_s;
    }
    void workbooks()
    {
        QFETCH(int, which);
        QFETCH(QString, title);
        QFETCH(QString, notThere);
        QVERIFY(open());
        QTRY_COMPARE(view()->primaryTable()->model()->rowCount(), 2);
        QTemporaryDir folder;
        view()->exportOptions.folder = folder.path();
        view()->exportOptions.open = [](const QString &) {};
        const QString path =
            QCoro::waitFor(view()->exportTo(which, grid_export::ExportFormat::xlsx));
        QVERIFY2(path.endsWith(u"-Reports-DSEP Report.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        QStringList titles;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key().mid(1) == u"1")
                titles.append(it.value()[u"value"_s].toString());
        QVERIFY2(titles.contains(title), qPrintable(titles.join(u'|')));
        QVERIFY(!titles.contains(notThere));
        QVERIFY(outside_readers::rowNumbers(cells, u"Total:"_s).isEmpty());
    }

    // Either right opens the page; without both it is refused and nothing is asked.
    void theRightOpensThePage()
    {
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        (void)open({1366, 768}, false, {u"Sell"_s});
        QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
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
        QVERIFY(open(size, dark));
        QTRY_COMPARE(view()->primaryTable()->model()->rowCount(), 2);
        const auto missing = [this] {
            return look_test::missingFrom(
                view(), {u"DSEP Report"_s, u"Payment Accounts"_s, u"Sales"_s, u"-150.00"_s}, {});
        };
        QTRY_VERIFY2(missing().isEmpty(), qPrintable(missing()));
        look_visit::picture(*m_visit, u"dsep_report"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstDsepReport)
#include "tst_dsep_report.moc"
