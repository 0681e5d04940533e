#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One Engine.IO (protocol 4) packet. Text packets carry UTF-8 bytes after the type digit; binary
// packets carry raw bytes (a websocket binary frame, or "b" + base64 inside a polling payload).
struct EngineIoPacket
{
    enum Type : char { Open = '0', Close, Ping, Pong, Message, Upgrade, Noop };

    Type type = Message;
    QByteArray data;
    bool binary = false;

    static EngineIoPacket text(Type type, QByteArray data = {}) { return {type, std::move(data)}; }

    // The form used in a websocket text frame and as one record of a polling payload.
    QByteArray encode() const;
    // Reads one record; nullopt when it is empty, has an unknown type or carries invalid base64.
    static std::optional<EngineIoPacket> decode(QByteArrayView record);

    // Polling bodies: records joined by the 0x1e separator.
    static QByteArray encodePayload(const QList<EngineIoPacket> &packets);
    // Every record of a body; a malformed record is returned as nullopt in its place, so the
    // caller can report it and still use its neighbours.
    static QList<std::optional<EngineIoPacket>> decodePayload(QByteArrayView body);

    friend bool operator==(const EngineIoPacket &, const EngineIoPacket &) = default;
};

// The JSON of the open packet.
struct EngineIoHandshake
{
    QString sid;
    QStringList upgrades;
    int pingInterval = 0;
    int pingTimeout = 0;
    // Largest body the server accepts in one polling request; 0 when the server names none.
    qint64 maxPayload = 0;

    static std::optional<EngineIoHandshake> parse(QByteArrayView json);
};
