#include "app/core/app_config.h"
#include "app/core/toast_center.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/models/currency_model.h"
#include "app/log_reader.h"
#include "app/utils/log.h"
#include "support/fake_server.h"
#include "support/raw_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QCoroTask>
#include <QFile>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using api::ErrorKind;

Q_DECLARE_METATYPE(api::ErrorKind)

namespace {

const QString generic = u"Failed, Please try again"_s;

// Trusts one certificate for as long as it lives, as a deployment with its own CA would.
class TrustedCertificate
{
public:
    explicit TrustedCertificate(const QSslCertificate &certificate)
        : m_original(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_original;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(m_original); }

private:
    QSslConfiguration m_original;
};

} // namespace

class TestApiReq : public QObject
{
    Q_OBJECT

    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;
    QString m_token;
    bool m_testMode = false;
    std::optional<FakeServer::TlsIdentity> m_tls;

    QString readLog()
    {
        waitUntilWritten(writeLog(u"flush"_s)); // one writer: earlier entries are on disk now
        QFile file(logDirectory() + u"/app_log.txt"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void clearLog() { QFile::remove(logDirectory() + u"/app_log.txt"_s); }

    void useServer(const QString &baseUrl)
    {
        AppConfig config;
        config.baseUrl = baseUrl;
        config.apiKey = u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s;
        AppConfig::setCurrent(config);
    }

    ApiReq::Result call(const QString &method, const QString &path, const QByteArray &body = {})
    {
        if (method == u"GET"_s)
            return QCoro::waitFor(ApiReq::get(path));
        if (method == u"POST"_s)
            return QCoro::waitFor(ApiReq::post(path, body));
        if (method == u"PATCH"_s)
            return QCoro::waitFor(ApiReq::patch(path, body));
        return QCoro::waitFor(ApiReq::del(path, body));
    }

    QString writeFile(QTemporaryDir &dir, const QString &name, const QByteArray &content)
    {
        QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(u"OrvaneApiTest"_s);
        QDir(logDirectory()).removeRecursively();
        ApiReq::setSessionAccessors([this] { return m_token; }, [this] { return m_testMode; });
        m_tls = FakeServer::makeTlsIdentity();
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
        api::clearConnections();
        clearLog();
    }

    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    void sendsTheFourHeadersInOrder()
    {
        m_server->onJson(u"GET"_s, u"ping"_s, 200, R"({"success":true})");
        QVERIFY(call(u"GET"_s, u"ping"_s).ok());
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
        QVERIFY(call(u"GET"_s, u"ping"_s).ok());
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"ping"_s)->header("Authorization"),
                 QByteArray("Bearer tok-123"));
    }

    void passesPathAndQueryUnchanged()
    {
        m_server->onJson(u"GET"_s, u"app/verifyLogin"_s, 200, R"({"success":true})");
        QVERIFY(call(u"GET"_s, u"app/verifyLogin?businessId=b%261&financialYear=fy1"_s).ok());
        const FakeServer::Request *request = m_server->lastRequest(u"GET"_s, u"app/verifyLogin"_s);
        QVERIFY(request);
        QCOMPARE(request->rawQuery, u"businessId=b%261&financialYear=fy1"_s);
    }

    // Every way a call can end: the value or the failure's kind, the toast the caller's
    // failureToast shows, whether the log keeps it, and exactly one write on the wire (no
    // retry of a request the server may already have acted on).
    void outcomes_data()
    {
        QTest::addColumn<QString>("server"); // "fake", "drop", "slow", "tls"
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<ErrorKind>("kind");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("logged");

        const QByteArray refusal = R"({"success":false,"response":"Not allowed"})";
        const QByteArray plain = R"({"success":true,"data":[1,2]})";
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        const ErrorKind none = ErrorKind::cancelled;

        row("GET 200") << u"fake"_s << u"GET"_s << 200 << plain << true << none << QString()
                       << false;
        row("POST 201") << u"fake"_s << u"POST"_s << 201 << plain << true << none << QString()
                        << false;
        row("PATCH 200") << u"fake"_s << u"PATCH"_s << 200 << plain << true << none << QString()
                         << false;
        row("DELETE 201") << u"fake"_s << u"DELETE"_s << 201 << plain << true << none << QString()
                          << false;
        row("GET 201 is refused") << u"fake"_s << u"GET"_s << 201 << refusal << false
                                  << ErrorKind::refused << u"Not allowed"_s << false;
        row("400 response") << u"fake"_s << u"POST"_s << 400 << refusal << false
                            << ErrorKind::refused << u"Not allowed"_s << false;
        row("400 null response") << u"fake"_s << u"POST"_s << 400
                                 << QByteArray(R"({"response":null})") << false
                                 << ErrorKind::refused << u"Something is wrong"_s << false;
        row("401") << u"fake"_s << u"GET"_s << 401
                   << QByteArray(R"({"success":false,"response":"Session expired"})") << false
                   << ErrorKind::unauthorised << u"Session expired"_s << false;
        row("403") << u"fake"_s << u"PATCH"_s << 403 << refusal << false << ErrorKind::forbidden
                   << u"Not allowed"_s << false;
        row("404") << u"fake"_s << u"GET"_s << 404 << QByteArray(R"({"response":"No such sale"})")
                   << false << ErrorKind::notFound << u"No such sale"_s << false;
        row("500 without response") << u"fake"_s << u"POST"_s << 500 << plain << false
                                    << ErrorKind::serverError << u"Something is wrong"_s << false;
        row("502 HTML body") << u"fake"_s << u"POST"_s << 502
                             << QByteArray("<html><body>Bad Gateway</body></html>") << false
                             << ErrorKind::unreadable << generic << true;
        row("200 JSON list") << u"fake"_s << u"GET"_s << 200 << QByteArray("[1,2,3]") << false
                             << ErrorKind::unreadable << generic << true;
        row("200 empty body") << u"fake"_s << u"GET"_s << 200 << QByteArray() << false
                              << ErrorKind::unreadable << generic << true;
        row("400 response not text")
            << u"fake"_s << u"PATCH"_s << 400 << QByteArray(R"({"response":42})") << false
            << ErrorKind::unreadable << generic << true;
        row("dropped connection, POST") << u"drop"_s << u"POST"_s << 0 << QByteArray() << false
                                        << ErrorKind::noNetwork << generic << true;
        row("dropped connection, GET") << u"drop"_s << u"GET"_s << 0 << QByteArray() << false
                                       << ErrorKind::noNetwork << generic << true;
        row("time-out") << u"slow"_s << u"GET"_s << 200 << plain << false << ErrorKind::timeout
                        << generic << true;
        row("TLS refused") << u"tls"_s << u"GET"_s << 200 << plain << false << ErrorKind::noNetwork
                           << generic << true;
        // No connection was ever made, so the user may be told that nothing was stored; a
        // dropped connection above cannot promise that.
        const QString unreachableRead = u"The server cannot be reached."_s;
        const QString unreachableWrite = u"The server cannot be reached: nothing was saved."_s;
        row("refused connection, GET") << u"closed"_s << u"GET"_s << 0 << QByteArray() << false
                                       << ErrorKind::noNetwork << unreachableRead << true;
        row("refused connection, POST") << u"closed"_s << u"POST"_s << 0 << QByteArray() << false
                                        << ErrorKind::noNetwork << unreachableWrite << true;
        row("name that does not resolve, PATCH")
            << u"unresolved"_s << u"PATCH"_s << 0 << QByteArray() << false << ErrorKind::noNetwork
            << unreachableWrite << true;
        row("refused connection, DELETE")
            << u"closed"_s << u"DELETE"_s << 0 << QByteArray() << false << ErrorKind::noNetwork
            << u"The server cannot be reached: nothing was deleted."_s << true;
    }
    void outcomes()
    {
        QFETCH(QString, server);
        QFETCH(QString, method);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(ErrorKind, kind);
        QFETCH(QString, toast);
        QFETCH(bool, logged);

        std::unique_ptr<RawServer> raw;
        std::unique_ptr<FakeServer> tls;
        const bool neverReached = server == u"closed"_s || server == u"unresolved"_s;
        if (server == u"closed"_s) {
            // A port that was just free: nothing listens on it, so the connection is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 port = probe.serverPort();
            probe.close();
            useServer(u"http://127.0.0.1:%1/api/v1"_s.arg(port));
        } else if (server == u"unresolved"_s) {
            useServer(u"http://orvane-server.invalid/api/v1"_s);
        } else if (server == u"drop"_s) {
            raw = std::make_unique<RawServer>(RawServer::Behaviour::dropAfterRequest);
            QVERIFY(raw->start());
            useServer(raw->baseUrl());
        } else if (server == u"tls"_s) {
            if (!m_tls)
                QSKIP("openssl is not available to make a throwaway certificate");
            tls = std::make_unique<FakeServer>();
            QVERIFY(tls->startTls(*m_tls));
            tls->on(method, u"thing"_s, {status, body, "application/json", 0});
            useServer(tls->baseUrl());
        } else {
            if (server == u"slow"_s)
                ApiReq::timeoutDuration = 300ms;
            m_server->on(method, u"thing"_s,
                         {status, body, "application/json", server == u"slow"_s ? 5000 : 0});
        }

        const QByteArray sent = method == u"GET"_s ? QByteArray() : QByteArray(R"({"a":1})");
        const ApiReq::Result result = call(method, u"thing"_s, sent);
        if (!result)
            api::failureToast(result.error());

        QCOMPARE(result.ok(), ok);
        if (ok) {
            QVERIFY(m_toasts.isEmpty());
            QCOMPARE(
                *result,
                boost::json::parse(std::string_view(body.constData(), body.size())).as_object());
        } else {
            QCOMPARE(result.kind(), kind);
            // Only a connection never made may promise that nothing was stored.
            QCOMPARE(result.error().unreached, neverReached);
            QCOMPARE(result.error().method, method);
            QCOMPARE(result.error().status, server == u"fake"_s ? status : 0);
            QCOMPARE(m_toasts.size(), 1);
            QCOMPARE(m_toasts.at(0).first, AlertType::error);
            QCOMPARE(m_toasts.at(0).second, toast);
        }
        QCOMPARE(readLog().contains(u"[WARNING] API "_s + method + u" ERROR: "_s), logged);

        if (neverReached) {
            QCOMPARE(m_server->requests().size(), 0);
        } else if (raw) {
            // A GET changes nothing, so Qt may send it once more on a new connection; a write
            // goes once.
            QCOMPARE(raw->requestsSeen(), method == u"GET"_s ? 2 : 1);
        } else if (tls) {
            // Refused in the handshake: one connection, no request and no second try.
            QCOMPARE(tls->acceptedConnections(), 1);
            QCOMPARE(tls->requests().size(), 0);
        } else {
            QCOMPARE(m_server->requests().size(), 1);
            if (method != u"GET"_s)
                QCOMPARE(m_server->requests()[0].body, sent);
        }
    }

    // The server closes an idle kept-alive connection just as the client sends on it (its idle
    // time-out racing the request). A GET goes again on a new connection, the same bytes, and is
    // answered; a write is never sent twice, since the server may have acted on it, and its
    // caller hears of a lost connection.
    void keptAliveConnectionClosedUnderARequest_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("answered");
        QTest::newRow("GET") << u"GET"_s << true;
        QTest::newRow("POST") << u"POST"_s << false;
        QTest::newRow("PATCH") << u"PATCH"_s << false;
        QTest::newRow("DELETE") << u"DELETE"_s << false;
    }
    void keptAliveConnectionClosedUnderARequest()
    {
        QFETCH(QString, method);
        QFETCH(bool, answered);
        RawServer raw(RawServer::Behaviour::dropKeptAlive);
        QVERIFY(raw.start());
        useServer(raw.baseUrl());

        QVERIFY(call(u"GET"_s, u"table/get/all"_s).ok());
        const QByteArray sent = method == u"GET"_s ? QByteArray() : QByteArray(R"({"a":1})");
        const ApiReq::Result result = call(method, u"table/get/t1"_s, sent);

        QCOMPARE(result.ok(), answered);
        if (answered) {
            QCOMPARE(raw.acceptedConnections(), 2);
            QCOMPARE(raw.requests().size(), 3);
            QVERIFY(raw.requests()[1].startsWith("GET /api/v1/table/get/t1 "));
            QCOMPARE(raw.requests()[2], raw.requests()[1]);
        } else {
            QCOMPARE(result.kind(), ErrorKind::noNetwork);
            QVERIFY(!result.error().unreached);
            QCOMPARE(raw.acceptedConnections(), 1);
            QCOMPARE(raw.requests().size(), 2);
            const QByteArray headThenBody = "\r\n\r\n" + sent;
            QVERIFY(raw.requests()[1].endsWith(headThenBody));
        }
    }

    void testModeShowsTheFailureTextExceptForDelete()
    {
        m_testMode = true;
        m_server->on(u"GET"_s, u"x"_s, {200, "not json", "text/plain", 0});
        m_server->on(u"DELETE"_s, u"x"_s, {200, "not json", "text/plain", 0});
        m_server->onJson(u"POST"_s, u"x"_s, 400, R"({"response":"Bad"})");
        api::failureToast(call(u"GET"_s, u"x"_s).error());
        api::failureToast(call(u"DELETE"_s, u"x"_s, R"({"id":"1"})").error());
        api::failureToast(call(u"POST"_s, u"x"_s, "{}").error());
        QCOMPARE(m_toasts.size(), 3);
        QVERIFY(m_toasts.at(0).second.startsWith(u"FormatException"_s));
        QCOMPARE(m_toasts.at(1).second, generic);
        QCOMPARE(m_toasts.at(2).second, u"Bad"_s);
    }

    // On, off, or the caller's own text; a cancelled call is shown by none of them.
    void failureToastModes()
    {
        const api::Error refused{ErrorKind::refused, 400, u"POST"_s, u"Bad"_s, u"HTTP 400"_s};
        api::failureToast(refused);
        api::failureToast(refused, api::FailureToast::off());
        api::failureToast(refused, api::FailureToast::text(u"Update Failed"_s));
        api::failureToast(api::Error{}, api::FailureToast::text(u"Update Failed"_s));
        QCOMPARE(m_toasts.size(), 2);
        QCOMPARE(m_toasts.at(0).second, u"Bad"_s);
        QCOMPARE(m_toasts.at(1).second, u"Update Failed"_s);
    }

    void failureTextsCarryingTheTokenStayOutOfTheLog()
    {
        m_token = u"secret-token-value"_s;
        const quint16 port = m_server->port();
        delete m_server;
        m_server = nullptr;
        // A host name that holds the token ends up in the error text.
        useServer(u"http://secret-token-value.invalid:%1/api/v1"_s.arg(port));
        QCOMPARE(call(u"GET"_s, u"x"_s).error().unreached, true);
        QVERIFY(!readLog().contains(u"secret-token-value"_s));
    }

    // The typed calls read "data" with the record readers; a "data" that does not read is an
    // unreadable reply naming the key, not an empty list.
    void typedCallsReadData()
    {
        m_server->onJson(u"GET"_s, u"currency/all"_s, 200,
                         R"({"success":true,"data":[{"_id":"c1","shortName":"INR"}]})");
        api::Query query;
        query.append({u"q"_s, u"a&b"_s});
        const auto list = QCoro::waitFor(api::list<CurrencyModel>(u"currency/all"_s, query));
        QVERIFY(list.ok());
        QCOMPARE(list->size(), 1);
        QCOMPARE(list->at(0).shortName, std::optional<QString>(u"INR"_s));
        QCOMPARE(m_server->lastRequest(u"GET"_s, u"currency/all"_s)->rawQuery, u"q=a%26b"_s);

        m_server->onJson(u"GET"_s, u"currency/one"_s, 200, R"({"data":{"_id":"c2"}})");
        const auto one = QCoro::waitFor(api::get<CurrencyModel>(u"currency/one"_s));
        QVERIFY(one.ok());
        QCOMPARE(one->id, std::optional<QString>(u"c2"_s));

        m_server->onJson(u"GET"_s, u"currency/all"_s, 200, R"({"data":[{"_id":"c1"},{"_id":5}]})");
        const auto bad = QCoro::waitFor(api::list<CurrencyModel>(u"currency/all"_s));
        QCOMPARE(bad.kind(), ErrorKind::unreadable);
        QVERIFY2(bad.error().detail.contains(u"data[1]"_s), qPrintable(bad.error().detail));
        QVERIFY(readLog().contains(
            u"[WARNING] API GET ERROR: currency/all: the reply's data is unreadable at \"data[1]._id\""_s));

        m_server->onJson(u"GET"_s, u"currency/all"_s, 200, R"({"data":{"_id":"c1"}})");
        QCOMPARE(QCoro::waitFor(api::list<CurrencyModel>(u"currency/all"_s)).kind(),
                 ErrorKind::unreadable);
    }

    // A list that comes back byte for byte as it came last time gives the records read then
    // (the same shared list, not read again); the request is still sent each time, and any byte
    // different, another status, another path or query, or a session ended since reads afresh.
    void equalListRepliesGiveTheRecordsReadBefore()
    {
        const QByteArray reply = R"({"success":true,"data":[{"_id":"c1","shortName":"INR"}]})";
        m_server->onJson(u"GET"_s, u"currency/all"_s, 200, reply);
        const auto read = [] {
            return QCoro::waitFor(api::list<CurrencyModel>(u"currency/all"_s));
        };
        const auto first = read();
        QVERIFY(first.ok());
        const auto again = read();
        QVERIFY(again.ok());
        QCOMPARE(again->constData(), first->constData());
        QCOMPARE(m_server->requests().size(), 2);

        // What the asker does on the worker runs on the kept records too (a grid's rows).
        QList<CurrencyModel> seen;
        const auto after = QCoro::waitFor(api::list<CurrencyModel>(
            u"currency/all"_s, {},
            [&seen](const QList<CurrencyModel> &records) { seen = records; }));
        QVERIFY(after.ok());
        QCOMPARE(seen.constData(), first->constData());

        // One byte changed: the new records, read from the new bytes.
        QByteArray changed = reply;
        changed.replace("INR", "INS");
        m_server->onJson(u"GET"_s, u"currency/all"_s, 200, changed);
        const auto fresh = read();
        QVERIFY(fresh.ok());
        QVERIFY(fresh->constData() != first->constData());
        QCOMPARE(fresh->at(0).shortName, std::optional<QString>(u"INS"_s));
        // The bytes of before again: read again too, as they are no longer the last reply.
        m_server->onJson(u"GET"_s, u"currency/all"_s, 200, reply);
        const auto back = read();
        QVERIFY(back.ok());
        QVERIFY(back->constData() != first->constData());
        QCOMPARE(back->at(0).shortName, std::optional<QString>(u"INR"_s));

        // The same bytes under a status the convention refuses are the failure they say.
        m_server->onJson(u"GET"_s, u"currency/all"_s, 404, reply);
        QCOMPARE(read().kind(), ErrorKind::notFound);

        // Another query is another list.
        m_server->onJson(u"GET"_s, u"currency/all"_s, 200, reply);
        const auto kept = read();
        const auto queried =
            QCoro::waitFor(api::list<CurrencyModel>(u"currency/all"_s, {{u"q"_s, u"1"_s}}));
        QVERIFY(queried.ok());
        QVERIFY(queried->constData() != kept->constData());
        QCOMPARE(read()->constData(), kept->constData());

        // A session ended (sign-out, another business) keeps nothing of it.
        api::clearConnections();
        QVERIFY(read()->constData() != kept->constData());
    }

    // Only a few replies are kept: many other lists read since drop the oldest, whose equal
    // bytes are then read again, while the latest stays kept.
    void fewListRepliesAreKept()
    {
        const QByteArray reply = R"({"success":true,"data":[{"_id":"c1"}]})";
        m_server->onJson(u"GET"_s, u"currency/*"_s, 200, reply);
        const auto read = [](const QString &path) {
            return QCoro::waitFor(api::list<CurrencyModel>(path));
        };
        const auto oldest = read(u"currency/0"_s);
        QVERIFY(oldest.ok());
        QList<CurrencyModel> latest;
        for (int i = 1; i <= 16; ++i)
            latest = *read(u"currency/%1"_s.arg(i));
        QVERIFY(read(u"currency/0"_s)->constData() != oldest->constData());
        QCOMPARE(read(u"currency/16"_s)->constData(), latest.constData());
    }

    // Records read as one type are never handed back as another; a reply whose session ended
    // while it was read is not kept.
    void keptRecordsAreTheirTypesAndSessions()
    {
        const QByteArray body = "[1]";
        const auto records = std::make_shared<const QList<int>>(QList<int>{1});
        api::detail::keepRecords(u"numbers"_s, typeid(QList<int>), body, records,
                                 api::detail::keptSession());
        QCOMPARE(api::detail::keptRecords(u"numbers"_s, typeid(QList<int>), body), records);
        QVERIFY(!api::detail::keptRecords(u"numbers"_s, typeid(QList<qint64>), body));

        const quint64 asked = api::detail::keptSession();
        api::clearConnections();
        api::detail::keepRecords(u"numbers"_s, typeid(QList<int>), body, records, asked);
        QVERIFY(!api::detail::keptRecords(u"numbers"_s, typeid(QList<int>), body));
    }

    // Ten calls in a row share one connection: one TLS handshake, not ten. Logging out drops
    // it, so the next call opens a new one.
    void keepsOneTlsConnection()
    {
        if (!m_tls)
            QSKIP("openssl is not available to make a throwaway certificate");
        FakeServer tls;
        QVERIFY(tls.startTls(*m_tls));
        tls.onJson(u"GET"_s, u"ping"_s, 200, R"({"success":true})");
        useServer(tls.baseUrl());
        const TrustedCertificate trusted(m_tls->certificate);
        for (int i = 0; i < 10; ++i)
            QVERIFY(call(u"GET"_s, u"ping"_s).ok());
        QCOMPARE(tls.requests().size(), 10);
        QCOMPARE(tls.acceptedConnections(), 1);

        api::clearConnections();
        QVERIFY(call(u"GET"_s, u"ping"_s).ok());
        QCOMPARE(tls.acceptedConnections(), 2);
        QVERIFY(m_toasts.isEmpty());
    }

    void uploadSendsDataAndOptionalFile()
    {
        m_server->onJson(u"PATCH"_s, u"business/self-update"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(ApiReq::postFormData(u"business/self-update"_s, u"theFile"_s,
                                                    QString(), u"{\"name\":\"A\"}"_s, u"PATCH"_s))
                    .ok());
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
        const QString path = writeFile(dir, u"logo.png"_s, "PNGDATA");
        m_server->onJson(u"POST"_s, u"files"_s, 201, R"({"success":true,"data":"url"})");
        QVERIFY(
            QCoro::waitFor(ApiReq::postFormData(u"files"_s, u"theFile"_s, path, QString())).ok());
        request = m_server->lastRequest(u"POST"_s, u"files"_s);
        QVERIFY(request->body.contains("name=\"theFile\"; filename=\"logo.png\""));
        QVERIFY(request->body.contains("PNGDATA"));
        QVERIFY(request->body.contains("name=\"data\""));

        // A quotation mark or line break in the file name cannot end the header value.
        const QString odd = writeFile(dir, u"a\"b\nContent-Type: x.png"_s, "ODD");
        QVERIFY(
            QCoro::waitFor(ApiReq::postFormData(u"files"_s, u"theFile"_s, odd, QString())).ok());
        request = m_server->lastRequest(u"POST"_s, u"files"_s);
        QVERIFY(request->body.contains("filename=\"a%22b%0AContent-Type: x.png\"\r\n"));
        QVERIFY(!request->body.contains("\nContent-Type: x.png"));
    }

    void uploadFailuresAreNotLogged()
    {
        m_server->onJson(u"POST"_s, u"product/import"_s, 400, R"({"response":"Bad sheet"})");
        const ApiReq::Result refused = QCoro::waitFor(
            ApiReq::postFormData(u"product/import"_s, u"theCsv"_s, QString(), QString()));
        QCOMPARE(refused.kind(), ErrorKind::refused);
        const ApiReq::Result missing = QCoro::waitFor(ApiReq::postFormData(
            u"product/import"_s, u"theCsv"_s, u"/nonexistent/file.csv"_s, QString()));
        QCOMPARE(missing.kind(), ErrorKind::unreadable);
        api::failureToast(refused.error());
        api::failureToast(missing.error());
        QCOMPARE(m_toasts.size(), 2);
        QCOMPARE(m_toasts.at(0).second, u"Bad sheet"_s);
        QCOMPARE(m_toasts.at(1).second, generic);
        QVERIFY(!readLog().contains(u"ERROR: "_s + u"FileSystemException"_s));
        QCOMPARE(m_server->requests().size(), 1);
    }

    // A server that stops reading mid-upload: the deadline aborts the transfer.
    void uploadToAServerThatStopsReadingTimesOut()
    {
        RawServer stalled(RawServer::Behaviour::stopReading);
        QVERIFY(stalled.start());
        useServer(stalled.baseUrl());
        ApiReq::timeoutDuration = 500ms;
        QTemporaryDir dir;
        // Far more than the socket buffers hold, so the upload cannot finish on its own.
        const QString path = writeFile(dir, u"sheet.csv"_s, QByteArray(8 * 1024 * 1024, 'x'));
        const qint64 savedRate = ApiReq::uploadBytesPerSecond;
        ApiReq::uploadBytesPerSecond = 1024 * 1024 * 1024; // the floor decides here
        const ApiReq::Result result =
            QCoro::waitFor(ApiReq::postFormData(u"product/import"_s, u"theCsv"_s, path, QString()));
        ApiReq::uploadBytesPerSecond = savedRate;
        QCOMPARE(result.kind(), ErrorKind::timeout);
        api::failureToast(result.error());
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.at(0).second, generic);
        QCOMPARE(stalled.acceptedConnections(), 1);
    }

    void uploadDeadlineScalesWithSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("empty") << qint64(0) << qint64(120);
        QTest::newRow("1 MB") << qint64(1024 * 1024) << qint64(120);
        QTest::newRow("3.75 MB, the floor") << qint64(120 * 32 * 1024) << qint64(120);
        QTest::newRow("20 MB") << qint64(20 * 1024 * 1024) << qint64(640);
    }
    void uploadDeadlineScalesWithSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, seconds);
        QCOMPARE(
            std::chrono::duration_cast<std::chrono::seconds>(ApiReq::uploadDeadline(bytes)).count(),
            seconds);
    }

    void logoBytes()
    {
        m_server->on(u"GET"_s, u"logo.png"_s, {200, "IMG", "image/png", 0});
        const QUrl url(m_server->baseUrl() + u"/logo.png"_s);
        const api::Result<QByteArray> logo = QCoro::waitFor(ApiReq::getLogoBytes(url));
        QVERIFY(logo.ok());
        QCOMPARE(*logo, QByteArray("IMG"));
        const FakeServer::Request *request = m_server->lastRequest(u"GET"_s, u"logo.png"_s);
        QVERIFY(request->header("x-api-key").isEmpty());
        QVERIFY(request->header("Authorization").isEmpty());
        QCOMPARE(QCoro::waitFor(ApiReq::getLogoBytes(QUrl(m_server->baseUrl() + u"/missing.png"_s)))
                     .kind(),
                 ErrorKind::notFound);

        ApiReq::timeoutDuration = 300ms;
        m_server->on(u"GET"_s, u"slow.png"_s, {200, "IMG", "image/png", 5000});
        QCOMPARE(
            QCoro::waitFor(ApiReq::getLogoBytes(QUrl(m_server->baseUrl() + u"/slow.png"_s))).kind(),
            ErrorKind::timeout);
        QVERIFY(m_toasts.isEmpty());
    }
};

ORVANE_TEST_MAIN(TestApiReq)
#include "tst_api_req.moc"
