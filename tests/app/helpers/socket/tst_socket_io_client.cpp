#include "support/socket_test_server.h"
#include "support/test_main.h"

#include "app/helpers/socket/socket_io_client.h"
#include "app/utils/log.h"

#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <boost/json.hpp>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using Transport = SocketIoClient::Transport;

namespace {

const QString token = u"Bearer 3f9c.a1-b2_c3"_s;
const SocketIoClient::QueryItems tokenQuery{{u"token"_s, token}};

// Every signal of the client, in order, as text; events and the reconnection schedule also as
// values.
struct Recorder
{
    explicit Recorder(SocketIoClient &client)
    {
        QObject::connect(&client, &SocketIoClient::connected, &context,
                         [this] { log.append(u"connected"_s); });
        QObject::connect(
            &client, &SocketIoClient::disconnected, &context,
            [this](const QString &reason) { log.append(u"disconnected "_s + reason); });
        QObject::connect(
            &client, &SocketIoClient::connectError, &context,
            [this](const QString &message) { log.append(u"connectError "_s + message); });
        QObject::connect(&client, &SocketIoClient::reconnectScheduled, &context,
                         [this](int attempt, int delayMs) {
                             log.append(u"scheduled"_s);
                             schedule.append({attempt, delayMs});
                         });
        QObject::connect(&client, &SocketIoClient::reconnectFailed, &context,
                         [this] { log.append(u"failed"_s); });
        QObject::connect(&client, &SocketIoClient::eventReceived, &context,
                         [this](const QString &name, const boost::json::array &args) {
                             events.append({name, args});
                         });
    }

    qsizetype count(const QString &entry) const
    {
        return std::count_if(log.cbegin(), log.cend(), [&](const QString &line) {
            return line == entry || line.startsWith(entry + u' ');
        });
    }

    QObject context;
    QStringList log;
    QList<std::pair<int, int>> schedule;
    QList<std::pair<QString, boost::json::array>> events;
};

bool sameJson(const boost::json::array &actual, const char *expected)
{
    const boost::json::value wanted = boost::json::parse(expected);
    if (boost::json::value(actual) == wanted)
        return true;
    qWarning("JSON differs:\n  actual   %s\n  expected %s", boost::json::serialize(actual).c_str(),
             expected);
    return false;
}

QString logText()
{
    QFile file(logDirectory() + u"/app_log.txt"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A loopback port nobody listens on.
QUrl deadOrigin()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    QUrl url(u"http://127.0.0.1"_s);
    url.setPort(probe.serverPort());
    return url;
}

QList<std::pair<int, int>> expectedSchedule(qsizetype attempts, int unitMs)
{
    static const int units[] = {1, 2, 4, 8, 16, 32, 60, 60, 60, 60};
    QList<std::pair<int, int>> schedule;
    for (int i = 0; i < attempts && i < 10; ++i)
        schedule.append({i + 1, units[i] * unitMs});
    return schedule;
}

} // namespace

// The server for `options`, shared by the tests: starting node takes longer than most tests.
#define SERVER(name, options)                                                                      \
    SocketTestServer *const name = sharedServer(options);                                          \
    QVERIFY2(name, qPrintable(m_serverProblem))

class TestSocketIoClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(logDirectory() + u"/app_log.txt"_s); }

    void cleanup()
    {
        for (const auto &[options, server] : m_servers) {
            if (server)
                QVERIFY2(server->reset(), qPrintable(options.join(u' ')));
        }
    }

    void connectsAndExchangesEvents_data()
    {
        QTest::addColumn<QStringList>("serverOptions");
        QTest::addColumn<QList<Transport>>("transports");
        QTest::addColumn<QString>("firstTransport");
        QTest::addColumn<Transport>("finalTransport");

        QTest::newRow("websocket")
            << QStringList() << QList<Transport>() << u"websocket"_s << Transport::WebSocket;
        QTest::newRow("server without websocket")
            << QStringList{u"--transports"_s, u"polling"_s} << QList<Transport>() << u"polling"_s
            << Transport::Polling;
        QTest::newRow("polling upgraded to websocket")
            << QStringList() << QList<Transport>{Transport::Polling, Transport::WebSocket}
            << u"polling"_s << Transport::WebSocket;
    }

    void connectsAndExchangesEvents()
    {
        QFETCH(QStringList, serverOptions);
        QFETCH(QList<Transport>, transports);
        QFETCH(QString, firstTransport);
        QFETCH(Transport, finalTransport);

        SERVER(server, serverOptions);
        SocketIoClient client;
        client.setTransports(transports);
        Recorder recorder(client);
        client.connectToServer(server->origin(), tokenQuery);

        QTRY_COMPARE(recorder.log, QStringList{u"connected"_s});
        QCOMPARE(client.state(), SocketIoClient::State::Connected);
        QCOMPARE(server->take(u"connection"_s), firstTransport + u" \""_s + token + u'"');

        QVERIFY(server->command(
            uR"(emit newNotification [{"title":"Low stock","body":"Rice is below 5 kg"}])"_s));
        QVERIFY(server->command(
            uR"(emit onDocumentUpdated [{"collection":"orders","type":"new","doc":{"_id":"o-17","total":250.5,"items":[{"name":"Chai","qty":2}]}}])"_s));
        QTRY_COMPARE(recorder.events.size(), 2);
        QCOMPARE(recorder.events[0].first, u"newNotification"_s);
        QVERIFY(sameJson(recorder.events[0].second,
                         R"([{"title":"Low stock","body":"Rice is below 5 kg"}])"));
        QCOMPARE(recorder.events[1].first, u"onDocumentUpdated"_s);
        QVERIFY(sameJson(
            recorder.events[1].second,
            R"([{"collection":"orders","type":"new","doc":{"_id":"o-17","total":250.5,"items":[{"name":"Chai","qty":2}]}}])"));

        QTRY_COMPARE(client.transport(), finalTransport);
        if (finalTransport != Transport::Polling && firstTransport == u"polling"_s)
            QCOMPARE(server->take(u"upgrade"_s), u"websocket"_s);

        // Both directions still work on the transport the connection settled on.
        QVERIFY(client.emitEvent(u"joinRoom"_s, {"shop-1", 2, {{"वार", true}}}));
        QCOMPARE(server->take(u"event"_s), uR"(["joinRoom","shop-1",2,{"वार":true}])"_s);
        QVERIFY(server->command(uR"(emit onDocumentUpdated [{"collection":"CRMStageItem"}, 7])"_s));
        QTRY_COMPARE(recorder.events.size(), 3);
        QVERIFY(sameJson(recorder.events[2].second, R"([{"collection":"CRMStageItem"}, 7])"));

        client.close();
        QCOMPARE(server->take(u"disconnect"_s), u"\"client namespace disconnect\""_s);
        QCOMPARE(recorder.log,
                 (QStringList{u"connected"_s, u"disconnected io client disconnect"_s}));
        QCOMPARE(client.state(), SocketIoClient::State::Disconnected);
        QVERIFY(!client.emitEvent(u"late"_s));
    }

    // An acknowledged event gets the server's answer, or none once its deadline has passed or
    // its connection is gone; each handler runs once, and late answers are dropped.
    void acknowledgedEvents_data()
    {
        QTest::addColumn<QString>("serverCommand");
        QTest::addColumn<bool>("dropConnection");
        QTest::addColumn<QString>("answer"); // "none" when no answer is expected
        QTest::newRow("answered") << u"ack [{\"ok\":true},3]"_s << false << uR"([{"ok":true},3])"_s;
        QTest::newRow("answered without arguments") << u"ack []"_s << false << u"[]"_s;
        QTest::newRow("unanswered: the deadline") << u"no-ack"_s << false << u"none"_s;
        QTest::newRow("connection lost first") << u"no-ack"_s << true << u"none"_s;
    }
    void acknowledgedEvents()
    {
        QFETCH(QString, serverCommand);
        QFETCH(bool, dropConnection);
        QFETCH(QString, answer);
        SERVER(server, QStringList());
        SocketIoClient client;
        Recorder recorder(client);
        client.connectToServer(server->origin(), tokenQuery);
        QTRY_COMPARE(recorder.log, QStringList{u"connected"_s});
        (void)server->take(u"connection"_s);
        QVERIFY(server->command(serverCommand));

        QStringList answers;
        // A short deadline only where no answer comes: a loaded machine must not turn an answer
        // into a missed one.
        const int deadlineMs = answer == u"none"_s && !dropConnection ? 300 : 60000;
        QVERIFY(client.emitWithAck(
            u"onCRMStageItemIndexUpdated"_s, {{{"id", "L1"}, {"oldIndex", 1}, {"newIndex", 3}}},
            deadlineMs, [&answers](std::optional<boost::json::array> got) {
                answers.append(got ? QString::fromStdString(boost::json::serialize(*got))
                                   : u"none"_s);
            }));
        QCOMPARE(server->take(u"event"_s),
                 uR"(["onCRMStageItemIndexUpdated",{"id":"L1","oldIndex":1,"newIndex":3}])"_s);
        if (dropConnection)
            client.close();
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.first(), answer);
        // A lost connection fails the event at once; its deadline later finds nothing to run.
        QCOMPARE(answers.size(), 1);

        client.close();
        QVERIFY(!client.emitWithAck(u"late"_s, {}, 100,
                                    [&answers](auto) { answers.append(u"late"_s); }));
        QTest::qWait(150);
        QCOMPARE(answers.size(), 1);
    }

    // The token travels in the query; reserved characters must reach the server unchanged.
    void sendsQueryUnchanged_data()
    {
        QTest::addColumn<Transport>("transport");
        QTest::addColumn<QString>("value");

        const QString reserved = u"Bearer a+b/c=d&e?f#g%20h;i"_s;
        const QString unicode = u"Bearer दुकान ünï"_s;
        QTest::newRow("websocket, reserved") << Transport::WebSocket << reserved;
        QTest::newRow("polling, reserved") << Transport::Polling << reserved;
        QTest::newRow("websocket, unicode") << Transport::WebSocket << unicode;
        QTest::newRow("polling, unicode") << Transport::Polling << unicode;
    }

    void sendsQueryUnchanged()
    {
        QFETCH(Transport, transport);
        QFETCH(QString, value);

        SERVER(server, {});
        SocketIoClient client;
        client.setTransports({transport});
        Recorder recorder(client);
        client.connectToServer(server->origin(), {{u"token"_s, value}});
        QTRY_COMPARE(recorder.log, QStringList{u"connected"_s});
        const QString name = transport == Transport::WebSocket ? u"websocket"_s : u"polling"_s;
        QCOMPARE(server->take(u"connection"_s), name + u" \""_s + value + u'"');
        client.close();
    }

    void reconnectsAfterServerDisconnect()
    {
        SERVER(server, {});
        SocketIoClient client;
        client.setReconnectUnitMs(20);
        Recorder recorder(client);
        client.connectToServer(server->origin(), tokenQuery);
        QTRY_COMPARE(recorder.count(u"connected"_s), 1);

        QVERIFY(server->command(u"disconnect"_s));
        QCOMPARE(server->take(u"disconnect"_s), u"\"server namespace disconnect\""_s);
        QTRY_COMPARE(recorder.count(u"connected"_s), 2);
        QCOMPARE(recorder.log, (QStringList{u"connected"_s, u"disconnected io server disconnect"_s,
                                            u"scheduled"_s, u"connected"_s}));
        QCOMPARE(recorder.schedule, expectedSchedule(1, 20));
        QCOMPARE(server->count(u"connection"_s), 2);

        QVERIFY(server->command(uR"(emit newNotification [{"title":"t","body":"b"}])"_s));
        QTRY_COMPARE(recorder.events.size(), 1);
        client.close();
    }

    void reconnectsAfterServerRestart_data()
    {
        QTest::addColumn<QStringList>("serverOptions");
        QTest::newRow("websocket") << QStringList();
        QTest::newRow("polling") << QStringList{u"--transports"_s, u"polling"_s};
    }

    void reconnectsAfterServerRestart()
    {
        QFETCH(QStringList, serverOptions);
        constexpr int unit = 20;

        SERVER(server, serverOptions);
        SocketIoClient client;
        client.setReconnectUnitMs(unit);
        Recorder recorder(client);
        client.connectToServer(server->origin(), tokenQuery);
        QTRY_COMPARE(recorder.count(u"connected"_s), 1);

        QVERIFY(server->command(u"stop"_s));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.schedule.size() >= 3, 15000);
        QVERIFY(server->command(u"start"_s));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.count(u"connected"_s), 2, 15000);

        QCOMPARE(recorder.count(u"disconnected"_s), 1);
        QCOMPARE(recorder.schedule, expectedSchedule(recorder.schedule.size(), unit));
        QCOMPARE(client.reconnectAttempts(), 0);
        QVERIFY(server->command(uR"(emit newNotification [{"title":"back","body":"again"}])"_s));
        QTRY_COMPARE(recorder.events.size(), 1);

        // The success started the count again. Over polling, a long poll held by the stopped
        // server may be seen only at the ping timeout (about 45 s), not at once.
        const qsizetype before = recorder.schedule.size();
        QVERIFY(server->command(u"stop"_s));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.schedule.size() > before, 50000);
        QCOMPARE(recorder.schedule.at(before), (std::pair{1, unit}));
        client.close();
    }

    void detectsPingTimeout_data()
    {
        QTest::addColumn<QStringList>("serverOptions");
        const QStringList heartbeat{u"--ping-interval"_s, u"400"_s, u"--ping-timeout"_s, u"1000"_s};
        QTest::newRow("websocket") << heartbeat;
        QTest::newRow("polling") << heartbeat + QStringList{u"--transports"_s, u"polling"_s};
    }

    void detectsPingTimeout()
    {
        QFETCH(QStringList, serverOptions);

        SERVER(server, serverOptions);
        SocketIoClient client;
        client.setReconnectUnitMs(20);
        Recorder recorder(client);
        client.connectToServer(server->origin(), tokenQuery);
        QTRY_COMPARE(recorder.count(u"connected"_s), 1);
        // The client answers the heartbeat, so the server keeps the connection.
        QVERIFY(!server->take(u"pong"_s).isNull());
        QVERIFY(!server->take(u"pong"_s).isNull());
        QCOMPARE(recorder.log, QStringList{u"connected"_s});

        QVERIFY(server->command(u"mute-pings"_s));
        QTRY_COMPARE(recorder.count(u"connected"_s), 2);
        QCOMPARE(recorder.log, (QStringList{u"connected"_s, u"disconnected ping timeout"_s,
                                            u"scheduled"_s, u"connected"_s}));
        client.close();
    }

    void survivesMalformedPackets_data()
    {
        QTest::addColumn<QStringList>("serverOptions");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("eventsBefore");
        QTest::addColumn<bool>("warns");

        const QStringList ws;
        const QStringList polling{u"--transports"_s, u"polling"_s};
        const QStringList none;
        // Socket.IO packets that break its grammar, inside well-formed Engine.IO messages.
        QTest::newRow("event without name") << ws << u"message 2[]"_s << none << true;
        QTest::newRow("event with null name") << ws << u"message 2[null,1]"_s << none << true;
        QTest::newRow("event, cut JSON") << ws << uR"(message 2["a",)"_s << none << true;
        QTest::newRow("event, no payload") << ws << u"message 2"_s << none << true;
        QTest::newRow("unknown packet type") << ws << u"message 9"_s << none << true;
        QTest::newRow("empty message") << ws << u"message "_s << none << true;
        QTest::newRow("disconnect with payload") << ws << uR"(message 1{"a":1})"_s << none << true;
        QTest::newRow("huge ack id") << ws << u"message 31234567890123456789[]"_s << none << true;
        QTest::newRow("other namespace") << ws << uR"(message 2/admin,["x"])"_s << none << false;
        QTest::newRow("binary event") << ws << u"emit-binary picture"_s << none << true;
        // Engine.IO frames the server's encoder would never produce.
        QTest::newRow("unknown frame type") << ws << u"raw 9abc"_s << none << true;
        QTest::newRow("empty frame") << ws << u"raw "_s << none << true;
        QTest::newRow("bad base64") << ws << u"raw b!!"_s << none << true;
        QTest::newRow("second open packet")
            << ws << uR"(raw 0{"sid":"x","pingInterval":1,"pingTimeout":1})"_s << none << true;
        QTest::newRow("polling: cut JSON") << polling << uR"(message 2["a",)"_s << none << true;
        QTest::newRow("polling: binary event")
            << polling << u"emit-binary picture"_s << none << true;
        QTest::newRow("polling: garbage body") << polling << u"raw hello"_s << none << true;
        QTest::newRow("polling: bad base64") << polling << u"raw b%%%"_s << none << true;
        QTest::newRow("polling: empty record between good ones")
            << polling << uR"(raw 6␞␞42["kept"])"_s << QStringList{u"kept"_s} << true;
    }

    void survivesMalformedPackets()
    {
        QFETCH(QStringList, serverOptions);
        QFETCH(QString, command);
        QFETCH(QStringList, eventsBefore);
        QFETCH(bool, warns);

        SERVER(server, serverOptions);
        SocketIoClient client;
        Recorder recorder(client);
        client.connectToServer(server->origin(), tokenQuery);
        QTRY_COMPARE(recorder.count(u"connected"_s), 1);

        QVERIFY(server->command(command));
        QVERIFY(server->command(uR"(emit newNotification [{"title":"still","body":"here"}])"_s));
        QTRY_COMPARE(recorder.events.size(), eventsBefore.size() + 1);
        QStringList names;
        for (const auto &event : std::as_const(recorder.events))
            names.append(event.first);
        QCOMPARE(names, eventsBefore + QStringList{u"newNotification"_s});
        QVERIFY(sameJson(recorder.events.last().second, R"([{"title":"still","body":"here"}])"));
        QCOMPARE(recorder.log, QStringList{u"connected"_s});
        if (warns)
            QTRY_VERIFY(logText().contains(u"[WARNING]"_s));
        else
            QVERIFY(!logText().contains(u"[WARNING]"_s));
        client.close();
    }

    void givesUpAfterMaxAttempts()
    {
        constexpr int unit = 2;
        SocketIoClient client;
        client.setReconnectUnitMs(unit);
        Recorder recorder(client);
        client.connectToServer(deadOrigin(), tokenQuery);

        QTRY_COMPARE_WITH_TIMEOUT(recorder.count(u"failed"_s), 1, 30000);
        QCOMPARE(recorder.schedule, expectedSchedule(10, unit));
        // The first connection and the ten attempts each failed once.
        QCOMPARE(recorder.count(u"connectError"_s), 11);
        QCOMPARE(recorder.log.last(), u"failed"_s);
        QCOMPARE(client.state(), SocketIoClient::State::Disconnected);
        QTRY_VERIFY(logText().contains(u"Maximum reconnect attempts reached."_s));
    }

    void connectRestartsCountAndDropsPendingAttempt()
    {
        constexpr int unit = 50;
        SERVER(server, {});
        SocketIoClient client;
        client.setReconnectUnitMs(unit);
        Recorder recorder(client);
        client.connectToServer(deadOrigin(), tokenQuery);
        QTRY_VERIFY(recorder.schedule.size() >= 2);

        client.connectToServer(server->origin(), tokenQuery);
        const qsizetype scheduled = recorder.schedule.size();
        const int pendingDelayMs = recorder.schedule.last().second;
        QTRY_COMPARE(recorder.count(u"connected"_s), 1);
        QCOMPARE(client.reconnectAttempts(), 0);
        // The attempt that was pending must not come and replace the new connection.
        QTest::qWait(pendingDelayMs + 2 * unit);
        QCOMPARE(client.state(), SocketIoClient::State::Connected);
        QCOMPARE(server->count(u"connection"_s), 1);
        QCOMPARE(recorder.schedule.size(), scheduled);
        QCOMPARE(recorder.log.last(), u"connected"_s);

        // A failure after the restart starts the schedule from its first step.
        QVERIFY(server->command(u"disconnect"_s));
        QTRY_COMPARE(recorder.schedule.size(), scheduled + 1);
        QCOMPARE(recorder.schedule.last(), (std::pair{1, unit}));
        client.close();
    }

    // A refused handshake is tried again on the back-off of a lost connection, up to its limit;
    // a later connection with a token the server takes succeeds.
    void refusalIsRetriedUpToTheLimit()
    {
        constexpr int unit = 2;
        SERVER(server, (QStringList{u"--token"_s, token}));
        SocketIoClient client;
        client.setReconnectUnitMs(unit);
        Recorder recorder(client);

        client.connectToServer(server->origin(), {{u"token"_s, u"Bearer expired"_s}});
        QTRY_COMPARE_WITH_TIMEOUT(recorder.count(u"failed"_s), 1, 30000);
        QCOMPARE(recorder.schedule, expectedSchedule(10, unit));
        QCOMPARE(recorder.count(u"connectError unauthorized"_s), 11);
        QCOMPARE(client.state(), SocketIoClient::State::Disconnected);

        client.connectToServer(server->origin(), tokenQuery);
        QTRY_COMPARE(recorder.count(u"connected"_s), 1);
        client.close();
    }

    // A server that accepts the connection and never answers must not stall the reconnection.
    void attemptTimesOut()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QUrl origin(u"http://127.0.0.1"_s);
        origin.setPort(silent.serverPort());

        SocketIoClient client;
        client.setConnectTimeoutMs(300);
        client.setReconnectUnitMs(10);
        Recorder recorder(client);
        client.connectToServer(origin, tokenQuery);
        QTRY_VERIFY(recorder.count(u"scheduled"_s) >= 1);
        QCOMPARE(recorder.log.first(), u"connectError timeout"_s);
        QCOMPARE(recorder.schedule.first(), (std::pair{1, 10}));
        client.close();
    }

    void closeStopsEverything_data()
    {
        QTest::addColumn<bool>("waitForReconnect");
        QTest::newRow("while connecting") << false;
        QTest::newRow("while waiting to reconnect") << true;
    }

    void closeStopsEverything()
    {
        QFETCH(bool, waitForReconnect);
        constexpr int unit = 50;

        SERVER(server, {});
        SocketIoClient client;
        client.setReconnectUnitMs(unit);
        Recorder recorder(client);
        client.connectToServer(server->origin(), tokenQuery);
        if (waitForReconnect) {
            QTRY_COMPARE(recorder.count(u"connected"_s), 1);
            QVERIFY(server->command(u"stop"_s));
            QTRY_VERIFY(!recorder.schedule.isEmpty());
            QVERIFY(server->command(u"start"_s));
        }
        const QStringList before = recorder.log;
        const int pendingDelayMs =
            recorder.schedule.isEmpty() ? 0 : recorder.schedule.last().second;
        client.close();
        QCOMPARE(client.state(), SocketIoClient::State::Disconnected);

        QTest::qWait(pendingDelayMs + 4 * unit);
        QCOMPARE(recorder.log, before);
        QCOMPARE(client.state(), SocketIoClient::State::Disconnected);
        QCOMPARE(server->count(u"connection"_s), waitForReconnect ? 1 : 0);
        QVERIFY(!client.emitEvent(u"late"_s));
    }

private:
    SocketTestServer *sharedServer(const QStringList &options)
    {
        std::unique_ptr<SocketTestServer> &server = m_servers[options];
        if (!server) {
            auto started = std::make_unique<SocketTestServer>();
            m_serverProblem = started->start(options);
            if (!m_serverProblem.isEmpty())
                return nullptr;
            server = std::move(started);
        }
        return server.get();
    }

    std::map<QStringList, std::unique_ptr<SocketTestServer>> m_servers;
    QString m_serverProblem;
};

ORVANE_TEST_GUILESS_MAIN(TestSocketIoClient)
#include "tst_socket_io_client.moc"
