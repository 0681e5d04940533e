#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/helpers/notification_service.h"
#include "app/helpers/socket/socket_io_client.h"
#include "app/helpers/socket_events.h"
#include "app/helpers/socket_service.h"
#include "app/modules/pending/crm_landing_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/session/session_state.h"
#include "platform/dbus_desktop_notifier.h"
#include "platform/memory_secure_store.h"
#include "support/notification_service_double.h"
#include "support/private_dbus.h"
#include "support/test_main.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The Socket.IO server of the socket client's tests (tests/app/helpers/socket/socket_server.js)
// in a child process, driven over its standard input; it reports what its clients do, one line
// each ("connection websocket \"Bearer t\"", "disconnect ...").
class SocketEventServer
{
public:
    ~SocketEventServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }

    QString start()
    {
        const QString sourceDir = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        const QString node = QStandardPaths::findExecutable(u"node"_s);
        if (sourceDir.isEmpty() || node.isEmpty())
            return u"node or ORVANE_SOURCE_DIR missing"_s;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"NODE_PATH"_s, sourceDir + u"/tools/node_modules"_s);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] {
            m_partial += m_process.readAllStandardOutput();
            qsizetype end;
            while ((end = m_partial.indexOf('\n')) >= 0) {
                m_lines.append(QString::fromUtf8(m_partial.left(end)));
                m_partial.remove(0, end + 1);
            }
        });
        m_process.start(node, {sourceDir + u"/tests/app/helpers/socket/socket_server.js"_s});
        const QString port = take(u"listening"_s, 20000);
        if (port.isNull())
            return u"the socket server did not start"_s;
        m_origin = QUrl(u"http://127.0.0.1:"_s + port);
        return {};
    }

    QUrl origin() const { return m_origin; }

    bool command(const QString &line)
    {
        m_process.write(line.toUtf8() + '\n');
        return take(u"ok"_s) == line.section(u' ', 0, 0);
    }

    // Waits for the next line starting with `prefix` and gives the rest of it; null on time-out.
    QString take(const QString &prefix, int timeoutMs = 10000)
    {
        const auto find = [&] {
            for (qsizetype i = 0; i < m_lines.size(); ++i) {
                if (m_lines.at(i) == prefix || m_lines.at(i).startsWith(prefix + u' '))
                    return i;
            }
            return qsizetype(-1);
        };
        if (!QTest::qWaitFor([&] { return find() >= 0; }, timeoutMs))
            return {};
        const QString line = m_lines.takeAt(find());
        return line.size() > prefix.size() ? line.mid(prefix.size() + 1) : u""_s;
    }

    bool reset()
    {
        const bool done = command(u"reset"_s);
        m_lines.clear();
        return done;
    }

private:
    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
    QUrl m_origin;
};

// "update:x": an order event as the application receives it.
QString orderEventText(const OrderChangeEvent &event)
{
    static const QHash<OrderChangeEvent::Type, QString> names{
        {OrderChangeEvent::Type::newOrder, u"new"_s},
        {OrderChangeEvent::Type::update, u"update"_s},
        {OrderChangeEvent::Type::invoice, u"invoice"_s},
        {OrderChangeEvent::Type::complete, u"complete"_s}};
    return names.value(event.type) + u':' + event.order.id.value_or(u"?"_s);
}

} // namespace

class TstSocketService : public QObject
{
    Q_OBJECT

    SocketEventServer m_server;
    std::unique_ptr<PrivateDBus> m_bus;
    std::unique_ptr<NotificationServiceDouble> m_desktop;
    SessionState *m_session = nullptr;

    SocketService *signIn(const QString &token = u"tok"_s)
    {
        m_session->token = token;
        SocketService *service = SocketService::instance();
        service->initializeSocket(token);
        return service;
    }

    void emitEvent(const QString &name, const QString &json)
    {
        QVERIFY(m_server.command(u"emit "_s + name + u" ["_s + json + u']'));
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        QStandardPaths::setTestModeEnabled(true);
        const QString problem = m_server.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        m_bus = std::make_unique<PrivateDBus>();
        QVERIFY2(m_bus->start(), qPrintable(m_bus->errorString()));
        m_desktop = std::make_unique<NotificationServiceDouble>();
        QVERIFY(m_desktop->registerOn(m_bus->connect()));
    }

    void init()
    {
        QVERIFY(m_server.reset());
        m_desktop->clear();
        AppConfig config;
        config.baseUrl = m_server.origin().toString() + u"/api/v1"_s;
        config.apiKey = u"key"_s;
        AppConfig::setCurrent(config);
        m_session = SessionState::registerPermanent(std::make_unique<MemorySecureStore>());
        UserModel admin;
        admin.id = u"u1"_s;
        admin.admin = true;
        m_session->user = admin;
        NotificationService::registerPermanent(
            std::make_unique<DBusDesktopNotifier>(m_bus->connect()));
    }

    void cleanup()
    {
        Container::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void originDropsTheApiPath_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("origin");
        QTest::newRow("local server")
            << u"http://127.0.0.1:8750/api/v1"_s << u"http://127.0.0.1:8750"_s;
        QTest::newRow("default port")
            << u"https://api.orvane.in/api/v1"_s << u"https://api.orvane.in"_s;
        QTest::newRow("deeper path")
            << u"https://h.example/backend/api/v1"_s << u"https://h.example"_s;
    }

    void originDropsTheApiPath()
    {
        QFETCH(QString, baseUrl);
        QFETCH(QString, origin);
        QCOMPARE(SocketService::originOf(baseUrl).toString(), origin);
    }

    // The token goes as the "token" query parameter with "Bearer ", over a websocket first.
    void connectsWithTheSessionToken()
    {
        signIn(u"tok en/+1"_s);
        QCOMPARE(m_server.take(u"connection"_s), u"websocket \"Bearer tok en/+1\""_s);
    }

    void notificationReachesTheDesktop()
    {
        signIn();
        QVERIFY(!m_server.take(u"connection"_s).isNull());
        emitEvent(
            u"newNotification"_s,
            u"{\"title\":\"Payment received\",\"body\":\"₹ 1,250 from \\\"Sharma & Sons\\\"\\nthanks\"}"_s);

        QTRY_COMPARE(m_desktop->received().size(), 1);
        const auto &shown = m_desktop->received().first();
        QCOMPARE(shown.appName, u"Orvane"_s);
        QCOMPARE(shown.summary, u"Payment received"_s);
        QCOMPARE(shown.body, u"₹ 1,250 from \"Sharma & Sons\"\nthanks"_s);
    }

    // Each event is followed by one that surely arrives ("new:z"), so that once it is there the
    // event before it has been handled too. What the live updates make of an order event is
    // the tables board's (tst_tables_controller).
    void documentUpdatesReachTheApplication_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QStringList>("received");

        const QStringList nothing{u"new:z"_s};
        QTest::newRow("update of an unknown order")
            << uR"({"collection":"orders","type":"update","doc":{"_id":"x"}})"_s
            << QStringList{u"update:x"_s, u"new:z"_s};
        QTest::newRow("complete")
            << uR"({"collection":"orders","type":"complete","doc":{"_id":"a"}})"_s
            << QStringList{u"complete:a"_s, u"new:z"_s};
        QTest::newRow("invoice")
            << uR"({"collection":"orders","type":"invoice","doc":{"_id":"a"}})"_s
            << QStringList{u"invoice:a"_s, u"new:z"_s};
        QTest::newRow("no doc") << uR"({"collection":"orders","type":"update"})"_s << nothing;
        QTest::newRow("no type") << uR"({"collection":"orders","doc":{"_id":"x"}})"_s << nothing;
        QTest::newRow("another collection")
            << uR"({"collection":"products","type":"update","doc":{"_id":"x"}})"_s << nothing;
        QTest::newRow("unknown type")
            << uR"({"collection":"orders","type":"archived","doc":{"_id":"x"}})"_s << nothing;
        QTest::newRow("unreadable doc")
            << uR"({"collection":"orders","type":"update","doc":{"_id":5}})"_s << nothing;
        QTest::newRow("payload not an object") << u"\"update\""_s << nothing;
    }

    void documentUpdatesReachTheApplication()
    {
        QFETCH(QString, payload);
        QFETCH(QStringList, received);

        QObject listener;
        QStringList seen;
        EventHub::subscribe<OrderChangeEvent>(&listener, [&seen](const OrderChangeEvent &event) {
            seen.append(orderEventText(event));
        });
        signIn();
        QVERIFY(!m_server.take(u"connection"_s).isNull());

        emitEvent(u"onDocumentUpdated"_s, payload);
        emitEvent(u"onDocumentUpdated"_s,
                  uR"({"collection":"orders","type":"new","doc":{"_id":"z"}})"_s);

        QTRY_VERIFY(seen.contains(u"new:z"_s));
        QCOMPARE(seen, received);
    }

    // The recorded order (tables, KOTs and item lines with whole products) sent by the real
    // Socket.IO server as a new order decodes into the OrderModel the fixture holds, and is
    // written back byte for byte.
    void recordedOrderArrivesWhole()
    {
        QFile file(qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/tests/data/records/order.json"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string order = codec::encode(codec::parse(file.readAll().toStdString()));
        std::optional<OrderChangeEvent> received;
        SocketService *service = signIn();
        connect(service, &SocketService::orderChanged, this,
                [&received](const OrderChangeEvent &event) { received = event; });
        QVERIFY(!m_server.take(u"connection"_s).isNull());

        emitEvent(u"onDocumentUpdated"_s, uR"({"collection":"orders","type":"new","doc":)"_s +
                                              QString::fromStdString(order) + u'}');

        QTRY_VERIFY(received);
        QCOMPARE(received->type, OrderChangeEvent::Type::newOrder);
        QVERIFY(received->order == OrderModel::fromJson(codec::parseObject(order)));
        QCOMPARE(QString::fromStdString(codec::encode(received->order.toJson())),
                 QString::fromStdString(order));
        QVERIFY(received->order.table && !received->order.table->isEmpty());
    }

    void leadUpdatesReachTheBoard()
    {
        auto *board = Container::put(new CrmLandingController);
        StageModel stage;
        stage.id = u"s1"_s;
        board->stages.assign({stage});
        signIn();
        QVERIFY(!m_server.take(u"connection"_s).isNull());

        emitEvent(u"onDocumentUpdated"_s, uR"({"collection":"CRMStageItem","type":"docUpdated",)"
                                          uR"("doc":{"_id":"l1","parent":"s1","sortIndex":0}})"_s);

        QTRY_COMPARE(board->stages().first().stageItemLines.size(), 1);
        QCOMPARE(board->stages().first().stageItemLines.first().id, std::optional(u"l1"_s));
    }

    // A new sign-in gets a connection of its own: the earlier one is closed and gone, with
    // whatever reconnection it had pending.
    void initializingAgainReplacesTheConnection()
    {
        SocketService *service = signIn(u"one"_s);
        QCOMPARE(m_server.take(u"connection"_s), u"websocket \"Bearer one\""_s);
        QPointer<SocketIoClient> first = service->socket();
        QSignalSpy scheduled(first.data(), &SocketIoClient::reconnectScheduled);
        QVERIFY(m_server.command(u"disconnect"_s));
        QTRY_COMPARE(scheduled.size(), 1);

        service->initializeSocket(u"two"_s);
        QTRY_VERIFY(first.isNull());
        QCOMPARE(m_server.take(u"connection"_s), u"websocket \"Bearer two\""_s);
        // Connected: the count starts again.
        QTRY_VERIFY(service->socket()->isConnected());
        QCOMPARE(service->socket()->reconnectAttempts(), 0);
    }

    // The attempts counted belong to the service: a new connection (the next sign-in, after a
    // logout) goes on from the count of the last one; only a successful connection resets it.
    void newConnectionKeepsTheAttemptCount()
    {
        SocketService *service = signIn(u"one"_s);
        QVERIFY(!m_server.take(u"connection"_s).isNull());
        QSignalSpy scheduled(service->socket(), &SocketIoClient::reconnectScheduled);
        QVERIFY(m_server.command(u"stop"_s));
        // The first attempt fails against the stopped server and the second is scheduled.
        QTRY_VERIFY_WITH_TIMEOUT(scheduled.size() >= 2, 20000);
        const int counted = service->socket()->reconnectAttempts();
        QVERIFY(counted >= 1);

        m_session->resetSession(); // logout
        QVERIFY(!service->socket());
        service->initializeSocket(u"two"_s);
        QCOMPARE(service->socket()->reconnectAttempts(), counted);

        QVERIFY(m_server.command(u"start"_s));
        QTRY_VERIFY_WITH_TIMEOUT(service->socket()->isConnected(), 60000);
        QCOMPARE(service->socket()->reconnectAttempts(), 0);
    }

    // Every session end empties the token; the connection goes with it, whatever the user type.
    void sessionEndClosesTheSocket_data()
    {
        QTest::addColumn<QString>("userType");
        QTest::newRow("business user") << u"orvane_user"_s;
        QTest::newRow("portal employee") << u"orvane_hrm_user"_s;
    }

    void sessionEndClosesTheSocket()
    {
        QFETCH(QString, userType);
        m_session->userType = userType;
        SocketService *service = signIn();
        QVERIFY(!m_server.take(u"connection"_s).isNull());

        m_session->resetSession();

        QVERIFY(!service->socket());
        QVERIFY(!m_server.take(u"disconnect"_s).isNull());
    }

    void closingWithoutAConnectionIsHarmless()
    {
        SocketService *service = SocketService::instance();
        service->closeSocket();
        QVERIFY(!service->socket());
        signIn();
        QVERIFY(!m_server.take(u"connection"_s).isNull());
        service->closeSocket();
        service->closeSocket();
        QVERIFY(!m_server.take(u"disconnect"_s).isNull());
    }
};

ORVANE_TEST_MAIN(TstSocketService)
#include "tst_socket_service.moc"
