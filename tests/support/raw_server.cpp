#include "support/raw_server.h"

#include <QTcpSocket>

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
