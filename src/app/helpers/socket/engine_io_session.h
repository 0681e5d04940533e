#pragma once

#include "app/helpers/socket/engine_io_packet.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace net {
class Client;
class Reply;
class WebSocket;
} // namespace net

enum class EngineIoTransport { WebSocket, Polling };

// One Engine.IO session: the handshake, the transport it runs on (a websocket, or HTTP
// long-polling that moves to a websocket when the server offers one), the server's heartbeat and
// the orderly close. A session is used once; to connect again the owner makes a new one.
class EngineIoSession : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // Scheme, host, port and path of the Engine.IO endpoint ("http://host:port/socket.io/").
        QUrl endpoint;
        QList<std::pair<QString, QString>> query;
        // In order of preference; a transport that cannot be opened gives way to the next.
        QList<EngineIoTransport> transports;
    };

    explicit EngineIoSession(Options options, QObject *parent = nullptr);
    ~EngineIoSession() override;

    void open();
    // Queued until the session is open, and while a transport change is under way.
    void sendMessage(const QByteArray &text);
    // Sends the close packet and ends the session without emitting closed(). The session deletes
    // itself once the close packet is out (or after a short grace period).
    void close();

    bool isOpen() const { return m_phase == Phase::Open; }
    EngineIoTransport transport() const { return m_active; }
    const EngineIoHandshake &handshake() const { return m_handshake; }

Q_SIGNALS:
    void opened();
    void messageReceived(const QByteArray &text);
    void binaryReceived(const QByteArray &data);
    // The session ended without close(): the transports could not be opened, the server closed
    // it, the transport broke or the server's heartbeat stopped. Emitted once, as the last signal.
    void closed(const QString &reason);

private:
    enum class Phase { Idle, Opening, Open, Closing, Closed };
    enum class Upgrade { None, Probing, Pausing };

    QUrl urlFor(EngineIoTransport transport) const;
    void openTransport();
    void transportFailed(const QString &reason);
    void fail(const QString &reason);
    void teardown();
    void finishClosing();

    // Returns false when the session stopped while handling the packet (closed, or its owner
    // closed it from a slot): the caller must not touch further packets.
    bool handlePacket(const EngineIoPacket &packet);
    bool handleOpenPacket(const EngineIoPacket &packet);
    void write(const EngineIoPacket &packet);

    net::WebSocket *newWebSocket();
    void openWebSocket();
    void onWebSocketText(const QString &text);
    void onWebSocketGone(net::WebSocket *socket, const QString &reason);

    net::Reply *request(const QByteArray &body, bool post);
    void poll();
    void onPollFinished();
    void flushPolling();
    void onPostFinished();
    bool handlePayload(const QByteArray &body);

    void startProbe();
    void onProbeText(const QString &text);
    void maybeFinishUpgrade();
    void abandonProbe(const QString &reason);

    Options m_options;
    Phase m_phase = Phase::Idle;
    Upgrade m_upgrade = Upgrade::None;
    qsizetype m_transportIndex = 0;
    EngineIoTransport m_active = EngineIoTransport::WebSocket;
    EngineIoHandshake m_handshake;

    net::WebSocket *m_webSocket = nullptr;
    net::WebSocket *m_probe = nullptr;
    net::Client *m_network = nullptr;
    net::Reply *m_pollReply = nullptr;
    net::Reply *m_postReply = nullptr;
    QList<EngineIoPacket> m_outbox;
    quint64 m_requestCount = 0;

    // Fires when the server has sent no ping for pingInterval + pingTimeout.
    QTimer m_heartbeat;
};
