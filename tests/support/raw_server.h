#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

// A loopback TCP peer that misbehaves on purpose, for the failures a real HTTP server never
// shows on demand: it drops the connection once a request's head has arrived, or it accepts
// and then reads nothing and answers nothing (a server that stopped reading mid-upload).
class RawServer : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour { dropAfterRequest, stopReading };

    explicit RawServer(Behaviour behaviour, QObject *parent = nullptr);

    bool start();
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>/api/v1"
    QString baseUrl() const;

    int acceptedConnections() const { return m_accepted; }
    // Request heads seen (dropAfterRequest only; a peer that stops reading sees none).
    int requestsSeen() const { return m_requests; }

private:
    void accept();

    Behaviour m_behaviour;
    QTcpServer m_server;
    int m_accepted = 0;
    int m_requests = 0;
};
