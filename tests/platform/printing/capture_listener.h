#pragma once

#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

// What a network printer would receive: every accepted connection's bytes, in order.
class CaptureListener : public QObject
{
public:
    CaptureListener()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                const qsizetype index = received.size();
                received.append(QByteArray());
                peers.append(socket);
                connect(socket, &QTcpSocket::readyRead, this,
                        [this, socket, index] { received[index] += socket->readAll(); });
            }
        });
    }
    bool listen() { return server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return server.serverPort(); }

    QTcpServer server;
    QList<QByteArray> received;
    QList<QTcpSocket *> peers;
};
