#pragma once

#include "app/helpers/socket/engine_io_session.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>

#include <boost/json/array.hpp>

#include <utility>

struct SocketIoPacket;

// Socket.IO 4 client for the default namespace "/" of one server, over Engine.IO 4 (websocket
// first, HTTP long-polling when the websocket cannot be opened).
//
// Lost connections are re-established on a fixed schedule: min(2^n, 60) time units before
// attempt n + 1 (1, 2, 4, ... 32, 60, 60 ...), at most maxReconnectAttempts attempts in a row,
// after which the client writes "Maximum reconnect attempts reached." to the log and stops; a
// successful connection starts the count again. A refusal by the server (CONNECT_ERROR) counts
// as a failed attempt: a restarting server may refuse a handshake it takes a moment later.
// close() ends it until the next connectToServer().
class SocketIoClient : public QObject
{
    Q_OBJECT
public:
    using Transport = EngineIoTransport;
    using QueryItems = QList<std::pair<QString, QString>>;

    enum class State { Disconnected, Connecting, Connected, WaitingToReconnect };
    Q_ENUM(State)

    static constexpr int maxReconnectAttempts = 10;

    explicit SocketIoClient(QObject *parent = nullptr);
    ~SocketIoClient() override;

    // Order of preference; websocket then polling unless set.
    void setTransports(const QList<Transport> &transports);
    // Length of the reconnection schedule's unit; one second unless set.
    void setReconnectUnitMs(int ms);
    // An attempt that has not reached the connected state by then counts as failed.
    void setConnectTimeoutMs(int ms);

    void connectToServer(const QUrl &origin, const QueryItems &query = {});
    void close();
    // False, and nothing is sent, unless connected.
    bool emitEvent(const QString &name, const boost::json::array &args = {});
    // The server's answer to an acknowledged event: its arguments, or none when no answer came
    // before the deadline or the connection was lost first.
    using AckHandler = std::function<void(std::optional<boost::json::array>)>;
    // Emits asking for an acknowledgement; `done` runs once, on this thread, with the answer or
    // none (never after the client is destroyed). False, nothing sent and `done` never run,
    // unless connected.
    bool emitWithAck(const QString &name, const boost::json::array &args, int deadlineMs,
                     AckHandler done);

    State state() const { return m_state; }
    bool isConnected() const { return m_state == State::Connected; }
    // The transport of the current connection; meaningful while connected.
    Transport transport() const;
    int reconnectAttempts() const { return m_attempts; }
    // Counts `attempts` as made already (an owner carrying its count over to a new connection);
    // after connectToServer, which starts the count from zero.
    void setReconnectAttempts(int attempts) { m_attempts = qMax(0, attempts); }

    // The delay before attempt `attempts + 1`, in units.
    static int reconnectDelayUnits(int attempts);

Q_SIGNALS:
    void connected();
    // reason: "io server disconnect", "io client disconnect", "ping timeout", "transport close",
    // "transport error: ...", "parse error".
    void disconnected(const QString &reason);
    // An attempt failed: the server refused the connection (its message), or the transports
    // could not be opened, or the attempt timed out.
    void connectError(const QString &message);
    void eventReceived(const QString &name, const boost::json::array &args);
    // attempt counts from 1; delayMs is the wait before it starts.
    void reconnectScheduled(int attempt, int delayMs);
    // The last allowed attempt failed; nothing more is tried until connectToServer().
    void reconnectFailed();

private:
    void startAttempt();
    void dropSession();
    void sendPacket(const SocketIoPacket &packet);
    void onOpened();
    void onMessage(const QByteArray &text);
    void onBinary();
    void onSessionClosed(const QString &reason);
    void onConnectTimeout();
    void handleLoss(const QString &reason, bool wasConnected);
    void scheduleReconnect();
    void finishAck(qint64 id, std::optional<boost::json::array> answer);
    void failPendingAcks();

    State m_state = State::Disconnected;
    QUrl m_endpoint;
    QueryItems m_query;
    QList<Transport> m_transports{Transport::WebSocket, Transport::Polling};
    int m_unitMs = 1000;
    int m_attempts = 0;
    // Binary attachments still to arrive for a binary packet that is being skipped.
    int m_attachmentsToSkip = 0;
    // Bumped whenever the owner restarts or closes, so code resuming after a signal can tell that
    // its connection is no longer the current one.
    quint64 m_generation = 0;
    // Acknowledgement ids are never reused, so a late answer to a lost connection's event can
    // never be taken for a newer one's.
    qint64 m_nextAckId = 0;
    std::map<qint64, AckHandler> m_pendingAcks;

    QPointer<EngineIoSession> m_session;
    QTimer m_reconnectTimer;
    QTimer m_connectTimer;
};
