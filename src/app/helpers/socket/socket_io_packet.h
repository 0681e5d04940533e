#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <boost/json/value.hpp>

#include <optional>

// One Socket.IO (protocol 5, the one of Socket.IO 4) packet as carried in an Engine.IO message:
// type digit, attachment count and "-" for binary packets, namespace and "," unless it is "/",
// acknowledgement id, JSON data.
struct SocketIoPacket
{
    enum Type : char {
        Connect = '0',
        Disconnect,
        Event,
        Ack,
        ConnectError,
        BinaryEvent,
        BinaryAck
    };

    Type type = Event;
    QString nsp = QStringLiteral("/");
    std::optional<qint64> id;
    // Binary packets only: how many binary messages follow this one.
    int attachments = 0;
    // Null when the packet carries no data.
    boost::json::value data;

    QByteArray encode() const;
    // nullopt, with the reason in *error, when the text breaks the packet grammar or carries
    // data its type does not allow.
    static std::optional<SocketIoPacket> decode(QByteArrayView text, QString *error = nullptr);
};
