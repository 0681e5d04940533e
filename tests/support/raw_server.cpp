#include "support/raw_server.h"

#include <QTcpSocket>

#include <memory>

using namespace Qt::StringLiterals;

RawServer::RawServer(Behaviour behaviour, QObject *parent)
    : QObject(parent)
    , m_behaviour(behaviour)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RawServer::accept);
}

bool RawServer::start()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString RawServer::baseUrl() const
{
    return u"http://127.0.0.1:"_s + QString::number(port()) + u"/api/v1"_s;
}

void RawServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_accepted;
        socket->setParent(this);
        if (m_behaviour == Behaviour::stopReading) {
            // A small window fills at once, so the client's upload stalls as it would against a
            // server that has stopped reading.
            socket->setReadBufferSize(1);
            socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
            continue;
        }
        if (m_behaviour == Behaviour::dropKeptAlive) {
            keepAliveOnce(socket);
            continue;
        }
        auto *head = new QByteArray;
        connect(socket, &QObject::destroyed, this, [head] { delete head; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, head] {
            head->append(socket->readAll());
            if (!head->contains("\r\n\r\n"))
                return;
            ++m_requests;
            head->clear();
            socket->abort();
            socket->deleteLater();
        });
    }
}

void RawServer::keepAliveOnce(QTcpSocket *socket)
{
    struct Connection
    {
        QByteArray pending;
        int answered = 0;
    };
    auto connection = std::make_shared<Connection>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
        connection->pending.append(socket->readAll());
        for (;;) {
            const qsizetype end = connection->pending.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            qint64 length = 0;
            for (const QByteArray &line : connection->pending.left(end).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            const qsizetype whole = end + 4 + length;
            if (connection->pending.size() < whole)
                return;
            ++m_requests;
            m_seen.append(connection->pending.left(whole));
            connection->pending.remove(0, whole);
            if (connection->answered++ > 0) {
                socket->abort();
                socket->deleteLater();
                return;
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Connection: keep-alive\r\nContent-Length: " +
                          QByteArray::number(m_reply.size()) + "\r\n\r\n" + m_reply);
        }
    });
}
