#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A loopback TCP peer that misbehaves on purpose, for the failures a real HTTP server never
// shows on demand: it drops the connection once a request's head has arrived, or it accepts
// and then reads nothing and answers nothing (a server that stopped reading mid-upload), or it
// answers the first request on each connection, keeps the connection alive and drops it when
// the next request arrives on it (a server whose idle time-out closes the connection just as
// the client reuses it).
class RawServer : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour { dropAfterRequest, stopReading, dropKeptAlive };

    explicit RawServer(Behaviour behaviour, QObject *parent = nullptr);

    bool start();
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>/api/v1"
    QString baseUrl() const;

    int acceptedConnections() const { return m_accepted; }
    // Request heads seen (dropAfterRequest only; a peer that stops reading sees none).
    int requestsSeen() const { return m_requests; }
    // Every request as it arrived, head and body (dropKeptAlive only).
    const QList<QByteArray> &requests() const { return m_seen; }
    // Sent to the first request on each connection (dropKeptAlive only).
    void setReply(QByteArray json) { m_reply = std::move(json); }

private:
    void accept();
    void keepAliveOnce(QTcpSocket *socket);

    Behaviour m_behaviour;
    QTcpServer m_server;
    int m_accepted = 0;
    int m_requests = 0;
    QList<QByteArray> m_seen;
    QByteArray m_reply = R"({"success":true})";
};
