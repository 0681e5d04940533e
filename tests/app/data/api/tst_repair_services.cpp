// The repair calls as the server sees them (method, path as sent, query in its order, every
// value one value whatever it holds) and what each answer gives: a write counts only when the
// server says "success": true, any other reply is its refusal carrying its "response", and no
// call tells its own failure.
#include "app/core/app_config.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/repair_services.h"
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
using RepairCall = std::function<bool()>;
using service_calls::ran;

} // namespace

class TstRepairServices : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"key"_s;
        AppConfig::setCurrent(config);
        m_toasts.clear();
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    // Every call's method, path and query as sent: ids and searches encoded as one value, the
    // job-sheet list's own keys before the location and the page.
    void requests_data()
    {
        QTest::addColumn<RepairCall>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path"); // as sent, under /api/v1/
        QTest::addColumn<QString>("query");
        using S = RepairServices;
        const QByteArray b = "{}";
        QTest::newRow("job sheets, no query: no empty pair")
            << RepairCall([] { return ran(S::getJobSheets({}, u"L1"_s, 0, 25)); }) << u"GET"_s
            << u"repair/jobsheet"_s << u"location=L1&pageNo=0&limit=25"_s;
        QTest::newRow("job sheets, a search with & stays one value")
            << RepairCall([] {
                   return ran(S::getJobSheets({{u"search"_s, u"a&b"_s}, {u"type"_s, u"All"_s}},
                                              u"L1"_s, 2, 50));
               })
            << u"GET"_s << u"repair/jobsheet"_s
            << u"search=a%26b&type=All&location=L1&pageNo=2&limit=50"_s;
        QTest::newRow("job sheet detail")
            << RepairCall([] { return ran(S::getJobSheet(u"j/1"_s, u"L1"_s)); }) << u"GET"_s
            << u"repair/jobsheet/detail"_s << u"_id=j%2F1&location=L1"_s;
        QTest::newRow("dashboard: the location first") << RepairCall([] {
            return ran(S::getDashboardData(
                u"L1"_s, {{u"from"_s, u"01-04-2026"_s}, {u"to"_s, u"30-04-2026"_s}}));
        }) << u"GET"_s << u"repair/dashboard"_s << u"location=L1&from=01-04-2026&to=30-04-2026"_s;
        QTest::newRow("spare orders") << RepairCall([] {
            return ran(S::getSpareOrders({{u"status"_s, u"Requested"_s}}));
        }) << u"GET"_s << u"repair/jobsheet/spares/requests/get/all"_s
                                      << u"status=Requested"_s;
        QTest::newRow("suggestions by type")
            << RepairCall([] { return ran(S::getRepairSuggestion(u"conditions"_s)); }) << u"GET"_s
            << u"repair/suggestion/get/all"_s << u"type=conditions"_s;
        QTest::newRow("accessories of a device") << RepairCall([] {
            return ran(S::getAllAccessories({{u"device"_s, u"d 1"_s}}));
        }) << u"GET"_s << u"repair/accessories/get/all"_s
                                                 << u"device=d%201"_s;
        QTest::newRow("accessories, all")
            << RepairCall([] { return ran(S::getAllAccessories()); }) << u"GET"_s
            << u"repair/accessories/get/all"_s << QString();
        QTest::newRow("models search without a filter: no trailing pair")
            << RepairCall([] { return ran(S::getModelsSearch(u"Note 9"_s)); }) << u"GET"_s
            << u"repair/model/search"_s << u"search=Note%209"_s;
        QTest::newRow("models of a device and a check list") << RepairCall([] {
            return ran(S::getModels({{u"device"_s, u"d1"_s}, {u"checkList"_s, u"c1"_s}}));
        }) << u"GET"_s << u"repair/model"_s << u"device=d1&checkList=c1"_s;
        QTest::newRow("status update: the id is one path piece")
            << RepairCall([b] { return ran(S::updateRepairStatus(u"s/1?x"_s, b)); }) << u"PATCH"_s
            << u"repair/status/update/s%2F1%3Fx"_s << QString();
        QTest::newRow("status delete")
            << RepairCall([] { return ran(S::deleteRepairStatus(u"s1"_s)); }) << u"DELETE"_s
            << u"repair/status/delete/s1"_s << QString();
        QTest::newRow("check list update")
            << RepairCall([b] { return ran(S::updateCheckList(u"c1"_s, b)); }) << u"PATCH"_s
            << u"repair/checklist/update/c1"_s << QString();
        QTest::newRow("accessory delete")
            << RepairCall([] { return ran(S::deleteAccessories(u"a#1"_s)); }) << u"DELETE"_s
            << u"repair/accessories/delete/a%231"_s << QString();
        QTest::newRow("suggestion update")
            << RepairCall([b] { return ran(S::updateRepairSuggestion(u"g1"_s, b)); }) << u"PATCH"_s
            << u"repair/suggestion/update/g1"_s << QString();
        QTest::newRow("note update: the note's id in the path")
            << RepairCall([b] { return ran(S::updateJobSheetNote(b, u"n1"_s)); }) << u"PATCH"_s
            << u"repair/jobsheet/notes/update/n1"_s << QString();
        QTest::newRow("status change")
            << RepairCall([b] { return ran(S::changeStatus(u"j1"_s, b)); }) << u"PATCH"_s
            << u"repair/jobsheet/status/update/j1"_s << QString();
        QTest::newRow("a missing id ends the path in its slash")
            << RepairCall([b] { return ran(S::technicianAssign(QString(), b)); }) << u"PATCH"_s
            << u"repair/jobsheet/technician/"_s << QString();
        QTest::newRow("quality check")
            << RepairCall([b] { return ran(S::updateQualityCheckList(u"j1"_s, b)); }) << u"POST"_s
            << u"repair/jobsheet/quality-check/j1"_s << QString();
        QTest::newRow("spares approve")
            << RepairCall([b] { return ran(S::sparesPartsApprove(u"j1"_s, b)); }) << u"POST"_s
            << u"repair/jobsheet/spares/approve/j1"_s << QString();
        QTest::newRow("device delete") << RepairCall([] { return ran(S::deleteDevice(u"d1"_s)); })
                                       << u"DELETE"_s << u"repair/device/d1"_s << QString();
        QTest::newRow("model batch") << RepairCall([b] { return ran(S::modelBatchUpdate(b)); })
                                     << u"PATCH"_s << u"repair/model/batch"_s << QString();
    }
    void requests()
    {
        QFETCH(RepairCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        const bool lists = method == u"GET" && !path.contains(u"detail"_s) &&
                           !path.contains(u"dashboard"_s) && path != u"repair/jobsheet";
        const QByteArray reply =
            lists ? R"({"success":true,"data":[]})" : R"({"success":true,"data":{"docs":[]}})";
        m_server->on(method, u"*"_s, {.status = 200, .body = reply});
        call();
        QCOMPARE(m_server->requests().size(), 1);
        const FakeServer::Request &sent = m_server->requests().first();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.rawPath, u"/api/v1/"_s + path);
        QCOMPARE(sent.rawQuery, query);
    }

    // The body goes as the caller wrote it, the status form's key order untouched.
    void bodyAsWritten()
    {
        m_server->onJson(u"POST"_s, u"repair/status/create"_s, 200, R"({"success":true})");
        const QByteArray body = R"({"_id":null,"name":"New","color":null})";
        QVERIFY(QCoro::waitFor(RepairServices::addRepairStatus(body)));
        QCOMPARE(m_server->lastRequest(u"POST"_s, u"repair/status/create"_s)->body, body);
    }

    // A page without "docs" is an empty page, its missing figures 0.
    void pageWithoutDocs()
    {
        m_server->onJson(u"GET"_s, u"repair/jobsheet"_s, 200,
                         R"({"success":true,"data":{"totalDocs":0}})");
        const auto page = QCoro::waitFor(RepairServices::getJobSheets({}, u"L1"_s, 0, 25));
        QVERIFY(page);
        QVERIFY(page->records.isEmpty());
        QCOMPARE(page->totalPages, 0);
        QVERIFY(m_toasts.isEmpty());
    }

    // A write is granted only by "success": true. A status 200 that says otherwise is refused
    // with the server's text; a refused status the same. Nothing is told here: the master's
    // screen says the server's text, then what failed.
    void writes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("success true")
            << 200 << QByteArray(R"({"success":true,"data":null})") << true << QStringList();
        QTest::newRow("success false at 200")
            << 200 << QByteArray(R"({"success":false,"response":"Name already used"})") << false
            << QStringList{u"Name already used"_s, u"Repair Status add Failed"_s};
        QTest::newRow("no success key")
            << 200 << QByteArray(R"({"data":{}})") << false
            << QStringList{u"Something is wrong"_s, u"Repair Status add Failed"_s};
        QTest::newRow("refused status")
            << 400 << QByteArray(R"({"success":false,"response":"Bad colour"})") << false
            << QStringList{u"Bad colour"_s, u"Repair Status add Failed"_s};
    }
    void writes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, granted);
        QFETCH(QStringList, told);
        m_server->onJson(u"POST"_s, u"repair/status/create"_s, status, reply);
        const api::Result<bool> result =
            QCoro::waitFor(RepairServices::addRepairStatus(QByteArray("{}")));
        QCOMPARE(bool(result), granted);
        QVERIFY(m_toasts.isEmpty());
        if (!result)
            api::failureToast(result.error(),
                              api::FailureToast::followedBy(repair_failures::statusAdded));
        QCOMPARE(m_toasts.texts(), told);
    }

    // The lists are read into records; a failed read comes back untold.
    void lists()
    {
        m_server->onJson(
            u"GET"_s, u"repair/status/get/all"_s, 200,
            R"({"success":true,"data":[{"_id":"s1","name":"Received",)"
            R"("attachments":{"isEnabled":true,"isMandatory":false,"min":1,"max":3}}]})");
        const auto statuses = QCoro::waitFor(RepairServices::getRepairStatus());
        QVERIFY(statuses);
        QCOMPARE(statuses->size(), 1);
        QCOMPARE(statuses->first().attachments->max, 3);

        m_server->onJson(u"GET"_s, u"repair/checklist/get/all"_s, 500,
                         R"({"success":false,"response":"Down"})");
        const auto failed = QCoro::waitFor(RepairServices::getCheckList());
        QVERIFY(!failed);
        QCOMPARE(api::failureText(failed.error()), u"Down"_s);
        QVERIFY(m_toasts.isEmpty());
    }

    // The job-sheet list and the spares fail untold, a refusal at status 200 as a refused status:
    // their screens tell the server's text, then what failed.
    void untoldFailures_data()
    {
        QTest::addColumn<RepairCall>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("status");
        using S = RepairServices;
        const QByteArray b = "[]";
        QTest::newRow("job sheets")
            << RepairCall([] { return ran(S::getJobSheets({}, u"L1"_s, 0, 25)); }) << u"GET"_s
            << 500;
        QTest::newRow("spare orders")
            << RepairCall([] { return ran(S::getSpareOrders({})); }) << u"GET"_s << 500;
        QTest::newRow("spares request, refused at 200")
            << RepairCall([b] { return ran(S::requestSparesParts(u"j1"_s, b)); }) << u"POST"_s
            << 200;
        QTest::newRow("spares approve")
            << RepairCall([b] { return ran(S::sparesPartsApprove(u"j1"_s, b)); }) << u"POST"_s
            << 400;
        QTest::newRow("spares verify, refused at 200")
            << RepairCall([b] { return ran(S::sparesPartsVerify(u"j1"_s, b)); }) << u"POST"_s
            << 200;
    }
    void untoldFailures()
    {
        QFETCH(RepairCall, call);
        QFETCH(QString, method);
        QFETCH(int, status);
        m_server->on(method, u"*"_s,
                     {.status = status, .body = R"({"success":false,"response":"Not now"})"});
        QVERIFY(!call());
        QVERIFY(m_toasts.isEmpty());
    }

    // A new device's record comes back from "data"; a granted reply without one is no device, an
    // unreadable reply handed on untold.
    void addDeviceReadsTheRecord()
    {
        m_server->onJson(u"POST"_s, u"repair/device"_s, 200,
                         R"({"success":true,"data":{"_id":"d9","name":"Tablet"}})");
        const auto device = QCoro::waitFor(RepairServices::addDevice(QByteArray("{}")));
        QVERIFY(device);
        QCOMPARE(device->name, u"Tablet"_s);
        m_server->onJson(u"POST"_s, u"repair/device"_s, 200, R"({"success":true})");
        const auto none = QCoro::waitFor(RepairServices::addDevice(QByteArray("{}")));
        QVERIFY(!none);
        QCOMPARE(none.kind(), api::ErrorKind::unreadable);
        QVERIFY(m_toasts.isEmpty());
    }
};

ORVANE_TEST_MAIN(TstRepairServices)
#include "tst_repair_services.moc"
