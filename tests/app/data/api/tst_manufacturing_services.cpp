// The manufacturing calls as the server sees them: each path with its query or id, the body as
// given, and a write that counts as done only on "success": true itself; a refusal is told by the
// client's own text and by nothing of the call's.
#include "app/core/app_config.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/manufacturing_services.h"
#include "support/fake_server.h"
#include "support/service_calls.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QStandardPaths>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

using BomCall = std::function<QCoro::Task<api::Result<bool>>()>;

const QByteArray body = "{\"_id\":null,\"name\":\"Tea \\\"gold\\\" \xe2\x98\x95\"}";

} // namespace

class TstManufacturingServices : public QObject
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

    // The lists send the query as it is given, and nothing more; a page's records are read and
    // an empty page keeps the reply's counters.
    void lists()
    {
        m_server->onJson(u"GET"_s, u"manufacturing/voucher/get/all"_s, 200,
                         R"({"success":true,"data":{"docs":[],"totalDocs":75,"totalPages":2,)"
                         R"("pageNo":2,"limit":50}})");
        const auto vouchers = QCoro::waitFor(
            ManufacturingServices::getVouchers({{u"pageNo"_s, u"2"_s}, {u"limit"_s, u"50"_s}}));
        QVERIFY(vouchers);
        QVERIFY(vouchers->records.isEmpty());
        QCOMPARE(vouchers->totalDocs, 75);
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"manufacturing/voucher/get/all"_s)->rawQuery,
                 u"pageNo=2&limit=50"_s);

        m_server->onJson(u"GET"_s, u"manufacturing/bom/get/all"_s, 200,
                         R"({"success":true,"data":{"docs":[{"_id":"b1","name":"Tea",)"
                         R"("outUnit":{"name":"Nos"},"rawMaterials":[{"quantity":2}]}],)"
                         R"("totalDocs":1,"totalPages":1,"pageNo":0,"limit":25}})");
        const auto boms = QCoro::waitFor(
            ManufacturingServices::getBoms({{u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}}));
        QVERIFY(boms);
        QCOMPARE(boms->records.size(), 1);
        QCOMPARE(boms->records.first().rawMaterials.first().quantity, 2.0);
        QVERIFY(boms->records.first().byproducts.isEmpty());
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"manufacturing/bom/get/all"_s)->rawQuery,
                 u"pageNo=0&limit=25"_s);
        QVERIFY(m_toasts.isEmpty());
    }

    // A list answered otherwise than with a 200 is no page, its failure the reply's "response"
    // and left to the list over the call to tell.
    void listRefused()
    {
        m_server->onJson(u"GET"_s, u"manufacturing/bom/get/all"_s, 201,
                         R"({"success":true,"response":"Try later","data":{"docs":[]}})");
        const auto boms = QCoro::waitFor(ManufacturingServices::getBoms({}));
        QVERIFY(!boms);
        QCOMPARE(api::failureText(boms.error()), u"Try later"_s);
        QVERIFY(m_toasts.isEmpty());
    }

    // Each write's method and path (an id encoded, an empty one leaving the path at its slash)
    // and its body as given; a delete sends none.
    void writes_data()
    {
        QTest::addColumn<BomCall>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("create bom")
            << BomCall([] { return ManufacturingServices::createBom(body); }) << u"POST"_s
            << u"manufacturing/bom/create"_s << body;
        QTest::newRow("update bom")
            << BomCall([] { return ManufacturingServices::updateBom(body, u"b1"_s); }) << u"PATCH"_s
            << u"manufacturing/bom/update/b1"_s << body;
        QTest::newRow("update bom without id")
            << BomCall([] { return ManufacturingServices::updateBom(body, {}); }) << u"PATCH"_s
            << u"manufacturing/bom/update/"_s << body;
        QTest::newRow("update bom, an id that is no path")
            << BomCall([] { return ManufacturingServices::updateBom(body, u"../x"_s); })
            << u"PATCH"_s << u"manufacturing/bom/update/..%2Fx"_s << body;
        QTest::newRow("create voucher")
            << BomCall([] { return ManufacturingServices::createVoucher(body); }) << u"POST"_s
            << u"manufacturing/voucher/create"_s << body;
        QTest::newRow("update voucher")
            << BomCall([] { return ManufacturingServices::updateVoucher(body, u"v1"_s); })
            << u"PATCH"_s << u"manufacturing/voucher/update/v1"_s << body;
        QTest::newRow("delete voucher")
            << BomCall([] { return ManufacturingServices::deleteVoucher(u"v1"_s); }) << u"DELETE"_s
            << u"manufacturing/voucher/delete/v1"_s << QByteArray();
    }
    void writes()
    {
        QFETCH(BomCall, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, sent);
        m_server->onJson(method, u"manufacturing/*"_s, 201, R"({"success":true})");
        const api::Result<bool> done = QCoro::waitFor(call());
        QVERIFY(done && *done);
        QCOMPARE(m_server->requests().size(), 1);
        const FakeServer::Request &request = m_server->requests().first();
        QCOMPARE(request.method, method);
        QCOMPARE(request.rawPath, u"/api/v1/"_s + path);
        QCOMPARE(request.body, sent);
        QVERIFY(m_toasts.isEmpty());
    }

    // Only the JSON value true is done; anything else is not, and the call tells nothing of its
    // own.
    void successIsTrueOnly_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("true") << QByteArray(R"({"success":true})");
        QTest::newRow("a text") << QByteArray(R"({"success":"true"})");
        QTest::newRow("false") << QByteArray(R"({"success":false})");
        QTest::newRow("none") << QByteArray(R"({"data":{}})");
        QTest::newRow("one") << QByteArray(R"({"success":1})");
    }
    void successIsTrueOnly()
    {
        QFETCH(QByteArray, reply);
        m_server->onJson(u"POST"_s, u"manufacturing/bom/create"_s, 201, reply);
        const api::Result<bool> done = QCoro::waitFor(ManufacturingServices::createBom(body));
        QVERIFY(done);
        QCOMPARE(*done, QTest::currentDataTag() == QByteArrayView("true"));
        QVERIFY(m_toasts.isEmpty());
    }

    // A refused write is no result, with the server's words, untold: the entry's save tells it.
    void writeRefused()
    {
        m_server->onJson(u"PATCH"_s, u"manufacturing/bom/update/b1"_s, 400,
                         R"({"success":false,"response":"outQty must be a number above 0"})");
        const api::Result<bool> refused =
            QCoro::waitFor(ManufacturingServices::updateBom(body, u"b1"_s));
        QVERIFY(!refused);
        QCOMPARE(api::failureText(refused.error()), u"outQty must be a number above 0"_s);
        QVERIFY(m_toasts.isEmpty());
    }
};

ORVANE_TEST_GUILESS_MAIN(TstManufacturingServices)
#include "tst_manufacturing_services.moc"
