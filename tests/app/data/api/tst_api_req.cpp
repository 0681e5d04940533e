#include "app/core/app_config.h"
#include "app/data/api/base_api.h"
#include "app/log_reader.h"
#include "app/utils/log.h"
#include "app/widgets/snackbar.h"
#include "support/fake_server.h"
#include "support/test_main.h"

#include <QCoroTask>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Toast
{
    AlertType type;
    QString message;
};

QString text(const boost::json::object &o, std::string_view key)
{
    const auto *v = o.if_contains(key);
    return v && v->is_string() ? QString::fromUtf8(v->get_string().c_str()) : QString();
}

} // namespace

class TestApiReq : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    QList<Toast> m_toasts;
    QString m_token;
    bool m_testMode = false;

    QString readLog()
    {
        waitUntilWritten(writeLog(u"flush"_s)); // one writer: earlier entries are on disk now
        QFile file(logDirectory() + u"/app_log.txt"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void useServer(const QString &baseUrl)
    {
        AppConfig config;
        config.baseUrl = baseUrl;
        config.apiKey = u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s;
        AppConfig::setCurrent(config);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(u"OrvaneApiTest"_s);
        QDir(logDirectory()).removeRecursively();
        connect(ToastCenter::instance(), &ToastCenter::toastRequested, this,
                [this](AlertType type, const QString &message) {
                    m_toasts.append({type, message});
                });
        ApiReq::setSessionAccessors([this] { return m_token; }, [this] { return m_testMode; });
    }

    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        useServer(m_server->baseUrl());
        m_toasts.clear();
        m_token.clear();
        m_testMode = false;
        ApiReq::timeoutDuration = 120s;
    }

    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    void sendsTheFourHeadersInOrder()
    {
        m_server->onJson(u"GET"_s, u"ping"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(ApiReq::get(u"ping"_s)).has_value());
        const FakeServer::Request *request = m_server->lastRequest(u"GET"_s, u"ping"_s);
        QVERIFY(request);
        QList<QByteArray> ours;
        for (const QByteArray &name : request->headerNames()) {
            if (name == "content-type" || name == "accept" || name == "authorization" ||
                name == "x-api-key")
                ours.append(name);
        }
        QCOMPARE(ours, (QList<QByteArray>{"content-type", "accept", "authorization", "x-api-key"}));
        // The client sends "Bearer " with an empty token; HTTP strips the trailing blank.
        QCOMPARE(request->header("Authorization"), QByteArray("Bearer"));
        QCOMPARE(request->header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request->header("x-api-key"), AppConfig::current().apiKey.toUtf8());

        m_token = u"tok-123"_s;
        QVERIFY(QCoro::waitFor(ApiReq::get(u"ping"_s)).has_value());
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"ping"_s)->header("Authorization"),
                 QByteArray("Bearer tok-123"));
    }

    void passesPathAndQueryUnchanged()
    {
        m_server->onJson(u"GET"_s, u"app/verifyLogin"_s, 200, R"({"success":true})");
        QCoro::waitFor(ApiReq::get(u"app/verifyLogin?businessId=b%261&financialYear=fy1"_s));
        const FakeServer::Request *request = m_server->lastRequest(u"GET"_s, u"app/verifyLogin"_s);
        QVERIFY(request);
        QCOMPARE(request->rawQuery, u"businessId=b%261&financialYear=fy1"_s);
    }

    // Status table: which method/status pairs succeed, and what the user is told otherwise.
    void replyConvention_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("returnsObject");
        QTest::addColumn<QString>("toast");

        const QByteArray withResponse = R"({"success":false,"response":"Not allowed"})";
        const QByteArray plain = R"({"success":true,"data":[1,2]})";
        QTest::newRow("GET 200") << u"GET"_s << 200 << plain << true << QString();
        QTest::newRow("GET 201 is a failure")
            << u"GET"_s << 201 << withResponse << false << u"Not allowed"_s;
        QTest::newRow("GET 201 without response")
            << u"GET"_s << 201 << plain << false << u"Something is wrong"_s;
        QTest::newRow("POST 201") << u"POST"_s << 201 << plain << true << QString();
        QTest::newRow("PATCH 200") << u"PATCH"_s << 200 << plain << true << QString();
        QTest::newRow("DELETE 201") << u"DELETE"_s << 201 << plain << true << QString();
        QTest::newRow("POST 401 response")
            << u"POST"_s << 401 << withResponse << false << u"Not allowed"_s;
        QTest::newRow("POST 400 null response")
            << u"POST"_s << 400 << QByteArray(R"({"response":null})") << false
            << u"Something is wrong"_s;
        QTest::newRow("POST 500 no response")
            << u"POST"_s << 500 << plain << false << u"Something is wrong"_s;
    }
    void replyConvention()
    {
        QFETCH(QString, method);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, returnsObject);
        QFETCH(QString, toast);

        m_server->onJson(method, u"thing"_s, status, body);
        ApiReq::Result result;
        if (method == u"GET"_s)
            result = QCoro::waitFor(ApiReq::get(u"thing"_s));
        else if (method == u"POST"_s)
            result = QCoro::waitFor(ApiReq::post(u"thing"_s, R"({"a":1})"));
        else if (method == u"PATCH"_s)
            result = QCoro::waitFor(ApiReq::patch(u"thing"_s, R"({"a":1})"));
        else
            result = QCoro::waitFor(ApiReq::del(u"thing"_s, R"({"id":"x"})"));

        QCOMPARE(result.has_value(), returnsObject);
        if (returnsObject) {
            QVERIFY(m_toasts.isEmpty());
            QCOMPARE(
                *result,
                boost::json::parse(std::string_view(body.constData(), body.size())).as_object());
        } else {
            QCOMPARE(m_toasts.size(), 1);
            QCOMPARE(m_toasts[0].type, AlertType::error);
            QCOMPARE(m_toasts[0].message, toast);
        }
        if (method != u"GET"_s) {
            const FakeServer::Request *request = m_server->lastRequest(method, u"thing"_s);
            QVERIFY(request);
            QCOMPARE(request->body, method == u"DELETE"_s ? QByteArray(R"({"id":"x"})")
                                                          : QByteArray(R"({"a":1})"));
        }
    }

    // Bodies that are not one JSON object fail through the exception path, whatever the status.
    void undecodableRepliesTakeTheExceptionPath_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("502 html") << u"POST"_s << 502
                                  << QByteArray("<html><body>Bad Gateway</body></html>");
        QTest::newRow("200 json list") << u"GET"_s << 200 << QByteArray("[1,2,3]");
        QTest::newRow("200 empty") << u"GET"_s << 200 << QByteArray();
        QTest::newRow("400 response not text")
            << u"PATCH"_s << 400 << QByteArray(R"({"response":42})");
    }
    void undecodableRepliesTakeTheExceptionPath()
    {
        QFETCH(QString, method);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server->on(method, u"odd"_s, {status, body, "text/html", 0});
        const ApiReq::Result result = method == u"GET"_s ? QCoro::waitFor(ApiReq::get(u"odd"_s))
                                      : method == u"POST"_s
                                          ? QCoro::waitFor(ApiReq::post(u"odd"_s, "{}"))
                                          : QCoro::waitFor(ApiReq::patch(u"odd"_s, "{}"));
        QVERIFY(!result);
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts[0].message, u"Failed, Please try again"_s);
        QVERIFY(readLog().contains(u"[WARNING] API "_s + method + u" ERROR: "_s));
    }

    void timesOutAndReportsIt()
    {
        ApiReq::timeoutDuration = 300ms;
        m_server->onJson(u"GET"_s, u"slow"_s, 200, R"({"success":true})", 3000);
        QVERIFY(!QCoro::waitFor(ApiReq::get(u"slow"_s)));
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts[0].message, u"Failed, Please try again"_s);
        QVERIFY(readLog().contains(u"[WARNING] API GET ERROR: TimeoutException"_s));
    }

    void testModeShowsTheFailureTextExceptForDelete()
    {
        m_testMode = true;
        m_server->on(u"GET"_s, u"x"_s, {200, "not json", "text/plain", 0});
        m_server->on(u"DELETE"_s, u"x"_s, {200, "not json", "text/plain", 0});
        QVERIFY(!QCoro::waitFor(ApiReq::get(u"x"_s)));
        QVERIFY(!QCoro::waitFor(ApiReq::del(u"x"_s, R"({"id":"1"})")));
        QCOMPARE(m_toasts.size(), 2);
        QVERIFY(m_toasts[0].message.startsWith(u"FormatException"_s));
        QCOMPARE(m_toasts[1].message, u"Failed, Please try again"_s);
    }

    void unreachableServerFailsCleanly()
    {
        const quint16 port = m_server->port();
        delete m_server;
        m_server = nullptr;
        useServer(u"http://127.0.0.1:%1/api/v1"_s.arg(port));
        QVERIFY(!QCoro::waitFor(ApiReq::post(u"sale"_s, "{}")));
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts[0].message, u"Failed, Please try again"_s);
        QVERIFY(readLog().contains(u"[WARNING] API POST ERROR: "_s));
    }

    void failureTextsCarryingTheTokenStayOutOfTheLog()
    {
        m_token = u"secret-token-value"_s;
        const quint16 port = m_server->port();
        delete m_server;
        m_server = nullptr;
        // A host name that holds the token ends up in the error text.
        useServer(u"http://secret-token-value.invalid:%1/api/v1"_s.arg(port));
        QVERIFY(!QCoro::waitFor(ApiReq::get(u"x"_s)));
        QVERIFY(!readLog().contains(u"secret-token-value"_s));
    }

    void uploadSendsDataAndOptionalFile()
    {
        m_server->onJson(u"PATCH"_s, u"business/self-update"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(ApiReq::postFormData(u"business/self-update"_s, u"theFile"_s,
                                                    QString(), u"{\"name\":\"A\"}"_s, u"PATCH"_s)));
        const FakeServer::Request *request =
            m_server->lastRequest(u"PATCH"_s, u"business/self-update"_s);
        QVERIFY(request);
        QVERIFY(request->header("Content-Type").startsWith("multipart/form-data; boundary="));
        QVERIFY(request->header("Accept").isEmpty());
        QCOMPARE(request->header("x-api-key"), AppConfig::current().apiKey.toUtf8());
        QCOMPARE(request->body.count("Content-Disposition"), 1);
        QVERIFY(request->body.contains("name=\"data\""));
        QVERIFY(request->body.contains("{\"name\":\"A\"}"));

        QTemporaryDir dir;
        const QString path = dir.filePath(u"logo.png"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PNGDATA");
        file.close();
        m_server->onJson(u"POST"_s, u"files"_s, 201, R"({"success":true,"data":"url"})");
        QVERIFY(QCoro::waitFor(ApiReq::postFormData(u"files"_s, u"theFile"_s, path, QString())));
        request = m_server->lastRequest(u"POST"_s, u"files"_s);
        QVERIFY(request->body.contains("name=\"theFile\"; filename=\"logo.png\""));
        QVERIFY(request->body.contains("PNGDATA"));
        QVERIFY(request->body.contains("name=\"data\""));
    }

    void uploadFailuresAreToastedNotLogged()
    {
        m_server->onJson(u"POST"_s, u"product/import"_s, 400, R"({"response":"Bad sheet"})");
        QVERIFY(!QCoro::waitFor(
            ApiReq::postFormData(u"product/import"_s, u"theCsv"_s, QString(), QString())));
        QVERIFY(!QCoro::waitFor(ApiReq::postFormData(u"product/import"_s, u"theCsv"_s,
                                                     u"/nonexistent/file.csv"_s, QString())));
        QCOMPARE(m_toasts.size(), 2);
        QCOMPARE(m_toasts[0].message, u"Bad sheet"_s);
        QCOMPARE(m_toasts[1].message, u"Failed, Please try again"_s);
        QVERIFY(!readLog().contains(u"ERROR: "_s + u"FileSystemException"_s));
    }

    void logoBytes()
    {
        m_server->on(u"GET"_s, u"logo.png"_s, {200, "IMG", "image/png", 0});
        const QUrl url(m_server->baseUrl() + u"/logo.png"_s);
        QCOMPARE(QCoro::waitFor(ApiReq::getLogoBytes(url)), std::optional<QByteArray>("IMG"));
        const FakeServer::Request *request = m_server->lastRequest(u"GET"_s, u"logo.png"_s);
        QVERIFY(request->header("x-api-key").isEmpty());
        QVERIFY(request->header("Authorization").isEmpty());
        QVERIFY(
            !QCoro::waitFor(ApiReq::getLogoBytes(QUrl(m_server->baseUrl() + u"/missing.png"_s))));
        QVERIFY(m_toasts.isEmpty());
    }

    void selfSignedServerIsRefused()
    {
        QTemporaryDir dir;
        const QString keyPath = dir.filePath(u"key.pem"_s);
        const QString certPath = dir.filePath(u"cert.pem"_s);
        QProcess openssl;
        openssl.start(u"openssl"_s,
                      {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s,
                       keyPath, u"-out"_s, certPath, u"-days"_s, u"1"_s, u"-subj"_s,
                       u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            QSKIP("openssl is not available to make a throwaway certificate");
        QFile certFile(certPath), keyFile(keyPath);
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        const QSslCertificate certificate(&certFile, QSsl::Pem);
        const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);

        FakeServer tls;
        QVERIFY(tls.startTls(certificate, key));
        tls.onJson(u"GET"_s, u"ping"_s, 200, R"({"success":true})");
        useServer(tls.baseUrl());
        QVERIFY(!QCoro::waitFor(ApiReq::get(u"ping"_s)));
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts[0].message, u"Failed, Please try again"_s);

        // The same server is accepted once its certificate is trusted: the refusal above was
        // certificate validation, not a broken server.
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = original;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        const auto accepted = QCoro::waitFor(ApiReq::get(u"ping"_s));
        QSslConfiguration::setDefaultConfiguration(original);
        QVERIFY(accepted.has_value());
        QCOMPARE(text(*accepted, "response"), QString());
    }
};

ORVANE_TEST_MAIN(TestApiReq)
#include "tst_api_req.moc"
