// The purchase calls as the server sees them (paths, queries in their order, bodies) and what the
// user is told of each outcome: the REST client's text, then the call's own, and a write that the
// server did not grant never counting as done.
#include "app/core/app_config.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/session_location.h"
#include "support/fake_server.h"
#include "support/service_calls.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QStandardPaths>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

PurchaseModel purchase(const QString &id = {})
{
    PurchaseModel p;
    if (!id.isEmpty())
        p.id = id;
    p.type = u"Purchase"_s;
    return p;
}

using Call = std::function<QCoro::Task<api::Result<bool>>()>;
using Delete = std::function<QCoro::Task<api::Result<bool>>(QString)>;

} // namespace

Q_DECLARE_METATYPE(Delete)

class TstPurchaseServices : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;
    bool m_permitted = true;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        api::setPermissionSource([this](const QList<QString> &names) {
            return m_permitted && (names == QList<QString>{u"Delete Purchase"_s} ||
                                   names == QList<QString>{u"Delete Expense Purchase"_s});
        });
    }
    void cleanupTestCase()
    {
        api::setPermissionSource({});
        api::setSelectedLocationSource({});
    }
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"key"_s;
        AppConfig::setCurrent(config);
        api::setSelectedLocationSource([] { return u"L 1"_s; });
        m_permitted = true;
        m_toasts.clear();
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    // The reads: each query in the order the server reads it, the location always last, and a
    // reply read into its records.
    void reads()
    {
        m_server->onJson(u"GET"_s, u"purchase"_s, 200,
                         R"({"data":{"docs":[{"_id":"p1","isPurchaseReturn":false,"isPaid":false,)"
                         R"("finalTotal":590}],"totalDocs":1,"totalPages":1}})");
        const auto due = QCoro::waitFor(PurchaseServices::getPurchases(u"S1"_s));
        QVERIFY(due);
        QCOMPARE(due->records.size(), 1);
        QCOMPARE(due->records.first().finalTotal, 590.0);
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"purchase"_s)->rawQuery,
                 u"from=&to=&type=Purchase&supplier=S1&due=1&location=L%201"_s);

        m_server->onJson(u"GET"_s, u"purchase/search"_s, 200,
                         R"({"data":{"docs":[],"totalDocs":0,"totalPages":0}})");
        QVERIFY(QCoro::waitFor(PurchaseServices::getPurchasesV2(
            {{u"search"_s, u"PUR&1"_s}, {u"type"_s, u"Return"_s}})));
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"purchase/search"_s)->rawQuery,
                 u"search=PUR%261&type=Return&location=L%201"_s);

        m_server->onJson(u"GET"_s, u"purchase/single"_s, 200,
                         R"({"data":{"_id":"p1","voucherNo":"PUR-0001","isPurchaseReturn":false,)"
                         R"("isPaid":false}})");
        const auto one = QCoro::waitFor(PurchaseServices::getPurchaseData({{u"id"_s, u"p1"_s}}));
        QVERIFY(one);
        QCOMPARE(one->voucherNo, u"PUR-0001"_s);
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"purchase/single"_s)->rawQuery, u"id=p1"_s);
        QVERIFY(m_toasts.isEmpty());
    }

    // A read without "data" is no result, an unreadable reply handed on untold.
    void readWithoutData()
    {
        m_server->onJson(u"GET"_s, u"purchase/single"_s, 200, R"({"success":true})");
        const auto none = QCoro::waitFor(PurchaseServices::getPurchaseData({{u"id"_s, u"p1"_s}}));
        QVERIFY(!none);
        QCOMPARE(none.kind(), api::ErrorKind::unreadable);
        QVERIFY(m_toasts.isEmpty());
    }

    // Every write: the method and path, the body the record's writer made, and the failure it
    // hands on untold when the server refuses (by status, or by a 200 without "success": true):
    // told by its caller in the server's words, then the name of what failed (`own`).
    void writes_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("own");
        QTest::newRow("post purchase")
            << Call([] { return PurchaseServices::postPurchase(purchase()); }) << u"POST"_s
            << u"purchase"_s << u"New Purchase Failed"_s;
        QTest::newRow("edit purchase")
            << Call([] { return PurchaseServices::editPurchase(purchase(u"p1"_s)); }) << u"PATCH"_s
            << u"purchase"_s << QString();
        QTest::newRow("post return")
            << Call([] { return PurchaseServices::postPurchaseReturn(purchase()); }) << u"POST"_s
            << u"purchase/return"_s << u"New Purchase Return Failed"_s;
        QTest::newRow("edit return")
            << Call([] { return PurchaseServices::editPurchaseReturn(purchase(u"r1"_s)); })
            << u"PATCH"_s << u"purchase/return"_s << u"Purchase Return Update Failed"_s;
        QTest::newRow("delete return")
            << Call([] { return PurchaseServices::deletePurchaseReturn(u"r1"_s); }) << u"DELETE"_s
            << u"purchase/return"_s << u"Purchase Return Delete Failed"_s;
        // The expense purchases: the same calls under their own paths.
        QTest::newRow("post expense purchase")
            << Call([] { return ExpensePurchaseServices::postPurchase(purchase()); }) << u"POST"_s
            << u"expense-purchase"_s << u"New Purchase Failed"_s;
        QTest::newRow("edit expense purchase")
            << Call([] { return ExpensePurchaseServices::editPurchase(purchase(u"p1"_s)); })
            << u"PATCH"_s << u"expense-purchase"_s << QString();
        QTest::newRow("post expense return")
            << Call([] { return ExpensePurchaseServices::postPurchaseReturn(purchase()); })
            << u"POST"_s << u"expense-purchase/return"_s << u"New Purchase Return Failed"_s;
        QTest::newRow("edit expense return")
            << Call([] { return ExpensePurchaseServices::editPurchaseReturn(purchase(u"r1"_s)); })
            << u"PATCH"_s << u"expense-purchase/return"_s << u"Purchase Return Update Failed"_s;
        QTest::newRow("delete expense return")
            << Call([] { return ExpensePurchaseServices::deletePurchaseReturn(u"r1"_s); })
            << u"DELETE"_s << u"expense-purchase/return"_s << u"Purchase Return Delete Failed"_s;
    }
    void writes()
    {
        QFETCH(Call, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, own);
        const auto tell = [&own](const api::Error &error) {
            api::failureToast(error, own.isEmpty() ? api::FailureToast::on()
                                                   : api::FailureToast::followedBy(own));
        };

        m_server->onJson(method, path, 200, R"({"success":true})");
        const api::Result<bool> granted = QCoro::waitFor(call());
        QVERIFY(granted && *granted);
        const FakeServer::Request *sent = m_server->lastRequest(method, path);
        QVERIFY(sent);
        if (method == u"DELETE")
            QCOMPARE(sent->body, QByteArray(R"({"_id":"r1"})"));
        else
            QVERIFY2(sent->body.startsWith(R"({"_id":)") &&
                         sent->body.contains(R"("type":"Purchase")"),
                     sent->body.constData());
        QVERIFY(m_toasts.isEmpty());

        // A 200 that does not grant it: untold; its caller says the server's text, then `own`.
        m_server->onJson(method, path, 200, R"({"success":false,"response":"Locked period"})");
        const api::Result<bool> refused = QCoro::waitFor(call());
        QVERIFY(!refused);
        QVERIFY(m_toasts.isEmpty());
        tell(refused.error());
        QStringList told{u"Locked period"_s};
        if (!own.isEmpty())
            told << own;
        QCOMPARE(m_toasts.texts(), told);

        // A refusal by status: the same.
        m_toasts.clear();
        m_server->onJson(method, path, 422, R"({"response":"Supplier is required"})");
        const api::Result<bool> refusedByStatus = QCoro::waitFor(call());
        QVERIFY(!refusedByStatus);
        QVERIFY(m_toasts.isEmpty());
        tell(refusedByStatus.error());
        told[0] = u"Supplier is required"_s;
        QCOMPARE(m_toasts.texts(), told);
    }

    // The purchase's id goes in the path (and, for a purchase of stock, the body); a refusal the
    // server answered comes back as its refusal, with its words, a call that got no answer as
    // it failed: both untold (the list and the page tell them).
    void deletePurchase_data()
    {
        QTest::addColumn<Delete>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("purchase") << Delete(&PurchaseServices::deletePurchase) << u"purchase/p/1"_s
                                  << QByteArray(R"({"id":"p/1"})");
        QTest::newRow("expense purchase") << Delete(&ExpensePurchaseServices::deletePurchase)
                                          << u"expense-purchase/p/1"_s << QByteArray();
    }
    void deletePurchase()
    {
        QFETCH(Delete, call);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        m_server->onJson(u"DELETE"_s, path, 200, R"({"success":true})");
        QVERIFY(*QCoro::waitFor(call(u"p/1"_s)));
        const FakeServer::Request &sent = m_server->requests().last();
        QCOMPARE(sent.rawPath, u"/api/v1/"_s + path.replace(u"p/1"_s, u"p%2F1"_s));
        QCOMPARE(sent.body, body);
        QVERIFY(m_toasts.isEmpty());
        path.replace(u"p%2F1"_s, u"p/1"_s);

        m_server->onJson(u"DELETE"_s, path, 200,
                         R"({"success":false,"response":"Purchase has returns"})");
        const api::Result<bool> refused = QCoro::waitFor(call(u"p/1"_s));
        QVERIFY(!refused);
        QVERIFY(api::isAnsweredRefusal(refused.error()));
        QCOMPARE(api::failureText(refused.error()), u"Purchase has returns"_s);

        m_server->onJson(u"DELETE"_s, path, 500, R"({"response":"Server down"})");
        const api::Result<bool> failed = QCoro::waitFor(call(u"p/1"_s));
        QVERIFY(!failed);
        QVERIFY(!api::isAnsweredRefusal(failed.error()));
        QCOMPARE(api::failureText(failed.error()), u"Server down"_s);
        QVERIFY(m_toasts.isEmpty());
    }

    // Without "Delete Purchase" ("Delete Expense Purchase") nothing is sent.
    void deletePurchaseNeedsItsRight_data()
    {
        QTest::addColumn<Delete>("call");
        QTest::newRow("purchase") << Delete(&PurchaseServices::deletePurchase);
        QTest::newRow("expense purchase") << Delete(&ExpensePurchaseServices::deletePurchase);
    }
    void deletePurchaseNeedsItsRight()
    {
        QFETCH(Delete, call);
        m_permitted = false;
        const api::Result<bool> denied = QCoro::waitFor(call(u"p1"_s));
        QVERIFY(!denied);
        QVERIFY(purchase_failures::isAccessDenied(denied.error()));
        QCOMPARE(api::failureText(denied.error()), u"Access Denied"_s);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(m_toasts.isEmpty());
    }

    // An expense purchase is read back under its own path, and a page of them at the selected
    // location.
    void expenseReads()
    {
        m_server->onJson(u"GET"_s, u"expense-purchase/single"_s, 200,
                         R"({"data":{"_id":"e1","isPurchaseReturn":false,"isPaid":false}})");
        const api::Result<PurchaseModel> one =
            QCoro::waitFor(ExpensePurchaseServices::getPurchaseData({{u"id"_s, u"e1"_s}}));
        QVERIFY(one);
        QCOMPARE(one->id, std::optional<QString>(u"e1"_s));
        QCOMPARE(m_server->requests().last().rawPath, u"/api/v1/expense-purchase/single"_s);
        QCOMPARE(m_server->requests().last().rawQuery, u"id=e1"_s);

        m_server->onJson(u"GET"_s, u"expense-purchase/single"_s, 200, R"({"data":null})");
        QVERIFY(!QCoro::waitFor(ExpensePurchaseServices::getPurchaseData({{u"id"_s, u"e1"_s}})));

        m_server->onJson(u"GET"_s, u"expense-purchase/search"_s, 200,
                         R"({"data":{"docs":[],"totalDocs":0,"totalPages":0}})");
        QVERIFY(QCoro::waitFor(ExpensePurchaseServices::getPurchasesV2({{u"page"_s, u"1"_s}})));
        QCOMPARE(m_server->requests().last().rawPath, u"/api/v1/expense-purchase/search"_s);
        QCOMPARE(m_server->requests().last().rawQuery, u"page=1&location=L%201"_s);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstPurchaseServices)
#include "tst_purchase_services.moc"
