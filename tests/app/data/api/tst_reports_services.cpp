// The report calls as the server sees them (paths and queries in their order, every value one
// value whatever it holds) and what each answer gives: the records, an empty list, or a failure
// told by the REST client and then, where the report has one, in its own words.
#include "app/core/app_config.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/reports_services.h"
#include "app/data/api/session_location.h"
#include "app/data/models/profit_loss_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/sales_profit_model.h"
#include "app/data/models/stock_movement_ledger_item_model.h"
#include "app/data/models/stock_summary_model.h"
#include "app/data/models/trial_balance_model.h"
#include "app/data/models/voucher_model.h"
#include "support/fake_server.h"
#include "support/service_calls.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QStandardPaths>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// Starts a call and waits for it; true when it gave a value.
using ReportCall = std::function<bool()>;
using service_calls::ran;

} // namespace

class TstReportsServices : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;

    QString sentQuery(const QString &path) const
    {
        const FakeServer::Request *sent = m_server->lastRequest(u"GET"_s, path);
        return sent ? sent->rawQuery : u"<nothing sent>"_s;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { api::setSelectedLocationSource({}); }
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"key"_s;
        AppConfig::setCurrent(config);
        api::setSelectedLocationSource([] { return u"L1"_s; });
        m_toasts.clear();
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    // Every request's query in the server's order; "&", "#", "+" and blanks stay inside their
    // value.
    void queries_data()
    {
        QTest::addColumn<ReportCall>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        using R = ReportsServices;
        const QString F = u"01-04-2026"_s;
        const QString T = u"30-04-2026"_s;
        QTest::newRow("sales: no item, no staff")
            << ReportCall([=] { return ran(R::getSalesReports(F, T, {}, {}, {}, u"All"_s)); })
            << u"reports/sales"_s
            << u"from=01-04-2026&to=30-04-2026&customer=&type=All&categories=&location=L1"
               u"&paymentAccounts="_s;
        QTest::newRow("sales: an empty staff id is sent")
            << ReportCall([=] { return ran(R::getSalesReports(F, T, {}, {}, u""_s, u"All"_s)); })
            << u"reports/sales"_s
            << u"from=01-04-2026&to=30-04-2026&customer=&type=All&staff=&categories=&location=L1"
               u"&paymentAccounts="_s;
        QTest::newRow("sales: a customer with & stays one value")
            << ReportCall([=] {
                   return ran(R::getSalesReports(F, T, u"I 1"_s, u"A&B"_s, {}, u"Sales"_s,
                                                 {.addedBy = u""_s,
                                                  .categories = u"c1,c2"_s,
                                                  .locationIds = u""_s,
                                                  .paymentAccounts = u"#1"_s,
                                                  .query = {{u"profitReport"_s, u"true"_s}}}));
               })
            << u"reports/sales"_s
            << u"from=01-04-2026&to=30-04-2026&customer=A%26B&type=Sales&item=I%201"
               u"&categories=c1%2Cc2&location=&paymentAccounts=%231&addedBy=&profitReport=true"_s;
        QTest::newRow("sales profit: item null, type Sales, empty accounts")
            << ReportCall(
                   [=] { return ran(R::getSalesProfitAndLoss(F, T, {}, u"s+1"_s, {}, u""_s)); })
            << u"reports/v2/sales-profit-loss"_s
            << u"from=01-04-2026&to=30-04-2026&item=null&customer=&type=Sales&staff=s%2B1"
               u"&categories=&location=L1&paymentAccounts="_s;
        QTest::newRow("dsep") << ReportCall([=] {
            return ran(
                R::getDSEPReport({{u"from"_s, F}, {u"to"_s, T}, {u"location"_s, u"L1,L2"_s}}));
        }) << u"reports/v2/dsep"_s
                              << u"from=01-04-2026&to=30-04-2026&location=L1%2CL2"_s;
        QTest::newRow("day book") << ReportCall([=] {
            return ran(R::getDayBook({{u"from"_s, F}, {u"location"_s, u"a b"_s}}));
        }) << u"reports/v2/day-book"_s
                                  << u"from=01-04-2026&location=a%20b"_s;
        QTest::newRow("payable") << ReportCall([] {
            return ran(R::getPayable({{u"supplier"_s, u"S&1"_s}}));
        }) << u"reports/payable"_s
                                 << u"supplier=S%261"_s;
        QTest::newRow("receivable") << ReportCall([] {
            return ran(R::getReceivable({{u"customer"_s, u"C1"_s}}));
        }) << u"reports/receivable"_s
                                    << u"customer=C1"_s;
        QTest::newRow("purchases: supplier empty, no item as null")
            << ReportCall([=] { return ran(R::getPurchases(F, T, {})); }) << u"reports/purchase"_s
            << u"from=01-04-2026&to=30-04-2026&supplier=&item=null"_s;
        QTest::newRow("product: the session's location first") << ReportCall([] {
            return ran(R::getProductReport({{u"id"_s, u"p1"_s}}));
        }) << u"reports/product"_s << u"location=L1&id=p1"_s;
        QTest::newRow("expenses") << ReportCall([=] { return ran(R::getExpenses(F, T)); })
                                  << u"reports/expenses"_s << u"from=01-04-2026&to=30-04-2026"_s;
        QTest::newRow("purchase report") << ReportCall([] {
            return ran(R::getPurchaseReports({{u"limit"_s, u""_s}}));
        }) << u"reports/v2/purchase"_s << u"limit="_s;
        QTest::newRow("stock summary") << ReportCall([] {
            return ran(R::getStockSummaryReports({{u"location"_s, u"L1"_s}}));
        }) << u"reports/stock-summary"_s
                                       << u"location=L1"_s;
        QTest::newRow("stock movement") << ReportCall([] {
            return ran(R::getProductStockMovementReport({{u"product"_s, u"p#1"_s}}));
        }) << u"reports/v2/product/stock-movement"_s
                                        << u"product=p%231"_s;
        QTest::newRow("trial balance") << ReportCall([] {
            return ran(R::getTrialBalance({{u"location"_s, u"L1"_s}}));
        }) << u"reports/v2/trial-balance/v3"_s
                                       << u"location=L1"_s;
        QTest::newRow("balance sheet") << ReportCall([] {
            return ran(R::getBalanceSheet({{u"location"_s, u"L1"_s}}));
        }) << u"reports/v2/balance-sheet/v3"_s
                                       << u"location=L1"_s;
        QTest::newRow("accounts owed") << ReportCall([] {
            return ran(
                MasterServices::getAccounts({{u"payable"_s, u"1"_s}, {u"location"_s, u"L1,L2"_s}}));
        }) << u"accounts"_s << u"payable=1&location=L1%2CL2"_s;
    }
    void queries()
    {
        QFETCH(ReportCall, call);
        QFETCH(QString, path);
        QFETCH(QString, query);
        const QByteArray reply = path.contains(u"dsep"_s) || path.contains(u"sales-profit"_s)
                                     ? R"({"success":true,"data":{}})"
                                     : R"({"success":true,"data":[]})";
        m_server->onJson(u"GET"_s, path, 200, reply);
        call();
        QCOMPARE(sentQuery(path), query);
    }

    // The lists are read into records; an empty "data" list is an empty list, not a failure.
    void readsTheRecords()
    {
        m_server->onJson(u"GET"_s, u"reports/v2/day-book"_s, 200,
                         R"({"data":[{"_id":"e1","type":"sale","voucherNo":"S-1",)"
                         R"("voucherValue":1500,"byCash":1000}]})");
        const auto entries = QCoro::waitFor(ReportsServices::getDayBook({}));
        QVERIFY(entries);
        QCOMPARE(entries->size(), 1);
        QCOMPARE(entries->first().voucherValue, 1500.0);
        QCOMPARE(entries->first().byCash, 1000.0);

        m_server->onJson(u"GET"_s, u"reports/payable"_s, 200, R"({"data":[]})");
        const auto none = QCoro::waitFor(ReportsServices::getPayable({}));
        QVERIFY(none);
        QVERIFY(none->isEmpty());
        QVERIFY(m_toasts.isEmpty());
    }

    // A failed request comes back untold (its report tells it, with reports_failures' name);
    // nothing comes back. A reply of the wrong shape is a failure too.
    void failures_data()
    {
        QTest::addColumn<ReportCall>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("own");
        using R = ReportsServices;
        QTest::newRow("trial balance")
            << ReportCall([] { return ran(R::getTrialBalance({})); })
            << u"reports/v2/trial-balance/v3"_s << u"Trail Balance Fetching Failed"_s;
        QTest::newRow("balance sheet")
            << ReportCall([] { return ran(R::getBalanceSheet({})); })
            << u"reports/v2/balance-sheet/v3"_s << u"Balance Sheet Fetching Failed"_s;
        QTest::newRow("profit and loss") << ReportCall([] { return ran(R::getProfiitAndLoss({})); })
                                         << u"reports/pl"_s << u"P and L Reports Fetching Failed"_s;
        QTest::newRow("day book") << ReportCall([] { return ran(R::getDayBook({})); })
                                  << u"reports/v2/day-book"_s << u"Day Book Fetching Failed"_s;
        QTest::newRow("payable") << ReportCall([] { return ran(R::getPayable({})); })
                                 << u"reports/payable"_s << u"Reports Fetching Failed"_s;
        QTest::newRow("receivable") << ReportCall([] { return ran(R::getReceivable({})); })
                                    << u"reports/receivable"_s << u"Reports Fetching Failed"_s;
        QTest::newRow("stock summary")
            << ReportCall([] { return ran(R::getStockSummaryReports({})); })
            << u"reports/stock-summary"_s << u"Stock Summary Reports Fetching Failed"_s;
        QTest::newRow("expenses") << ReportCall([] { return ran(R::getExpenses({}, {})); })
                                  << u"reports/expenses"_s << u"Expenses Reports Fetching Failed"_s;
        QTest::newRow("sales") << ReportCall([] {
            return ran(ReportsServices::getSalesReports({}, {}, {}, {}, {}, u"All"_s));
        }) << u"reports/sales"_s
                               << QString();
    }
    void failures()
    {
        QFETCH(ReportCall, call);
        QFETCH(QString, path);
        QFETCH(QString, own);
        Q_UNUSED(own);

        m_server->onJson(u"GET"_s, path, 500, R"({"response":"Report engine down"})");
        QVERIFY(!call());
        QVERIFY(m_toasts.isEmpty());

        // "data" of the wrong shape: a failure, never a crash.
        m_server->onJson(u"GET"_s, path, 200, R"({"data":"nope"})");
        QVERIFY(!call());
        QVERIFY(m_toasts.isEmpty());
    }

    // The daily summary counts only a reply that says it succeeded (one that does not is a refusal
    // of status 200); a failed request comes back as it failed. Nothing is told here.
    void dsepNeedsSuccess()
    {
        const QString path = u"reports/v2/dsep"_s;
        m_server->onJson(u"GET"_s, path, 200,
                         R"({"success":true,"data":{"primaryTable":[{"id":"sale","name":"Sales",)"
                         R"("isCredit":true,"totalAmount":1.5,"dueAmount":0,"bankCredit":0,)"
                         R"("bankDebit":0,"cashCredit":0,"cashDebit":1.5,"actualAmount":1.5,)"
                         R"("adjustment":0,"advanceBalance":0}],"paymentAccounts":[]}})");
        const auto report = QCoro::waitFor(ReportsServices::getDSEPReport({}));
        QVERIFY(report);
        QCOMPARE(report->primaryTable.size(), 1);
        QCOMPARE(report->primaryTable.first().name, u"Sales"_s);

        m_server->onJson(u"GET"_s, path, 200,
                         R"({"success":false,"data":{"primaryTable":[],"paymentAccounts":[]}})");
        const auto refused = QCoro::waitFor(ReportsServices::getDSEPReport({}));
        QVERIFY(!refused);
        QVERIFY(api::isAnsweredRefusal(refused.error()));

        m_server->onJson(u"GET"_s, path, 503, R"({"response":"Later"})");
        const auto failed = QCoro::waitFor(ReportsServices::getDSEPReport({}));
        QVERIFY(!failed);
        QCOMPARE(api::failureText(failed.error()), u"Later"_s);
        QVERIFY(m_toasts.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstReportsServices)
#include "tst_reports_services.moc"
