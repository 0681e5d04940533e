#include "app/helpers/socket/engine_io_packet.h"

#include <boost/json.hpp>

#include <limits>

namespace {

constexpr char recordSeparator = '\x1e';

// JSON numbers in the handshake come from JavaScript, so 25000 may arrive as 25000.0.
std::optional<qint64> wholeNumber(const boost::json::value *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    if (value->is_uint64() && value->get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(value->get_uint64());
    if (value->is_double()) {
        const double d = value->get_double();
        if (d >= 0 && d <= 9e15 && d == double(qint64(d)))
            return qint64(d);
    }
    return std::nullopt;
}

} // namespace

QByteArray EngineIoPacket::encode() const
{
    if (binary)
        return 'b' + data.toBase64();
    return char(type) + data;
}

std::optional<EngineIoPacket> EngineIoPacket::decode(QByteArrayView record)
{
    if (record.isEmpty())
        return std::nullopt;
    const char first = record.front();
    if (first == 'b') {
        auto decoded = QByteArray::fromBase64Encoding(record.sliced(1).toByteArray(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        return EngineIoPacket{Message, std::move(*decoded), true};
    }
    if (first < char(Open) || first > char(Noop))
        return std::nullopt;
    return EngineIoPacket{Type(first), record.sliced(1).toByteArray()};
}

QByteArray EngineIoPacket::encodePayload(const QList<EngineIoPacket> &packets)
{
    QByteArray body;
    for (const EngineIoPacket &packet : packets) {
        if (!body.isEmpty())
            body += recordSeparator;
        body += packet.encode();
    }
    return body;
}

QList<std::optional<EngineIoPacket>> EngineIoPacket::decodePayload(QByteArrayView body)
{
    QList<std::optional<EngineIoPacket>> packets;
    qsizetype start = 0;
    while (start <= body.size()) {
        qsizetype end = body.indexOf(recordSeparator, start);
        if (end < 0)
            end = body.size();
        packets.append(decode(body.sliced(start, end - start)));
        start = end + 1;
    }
    return packets;
}

std::optional<EngineIoHandshake> EngineIoHandshake::parse(QByteArrayView json)
{
    boost::system::error_code error;
    const boost::json::value value =
        boost::json::parse(boost::json::string_view(json.data(), size_t(json.size())), error);
    if (error || !value.is_object())
        return std::nullopt;
    const boost::json::object &object = value.get_object();

    EngineIoHandshake handshake;
    const boost::json::value *sid = object.if_contains("sid");
    if (!sid || !sid->is_string() || sid->get_string().empty())
        return std::nullopt;
    handshake.sid =
        QString::fromUtf8(sid->get_string().data(), qsizetype(sid->get_string().size()));

    if (const boost::json::value *upgrades = object.if_contains("upgrades")) {
        if (!upgrades->is_array())
            return std::nullopt;
        for (const boost::json::value &name : upgrades->get_array()) {
            if (!name.is_string())
                return std::nullopt;
            handshake.upgrades.append(
                QString::fromUtf8(name.get_string().data(), qsizetype(name.get_string().size())));
        }
    }

    // Both timers drive the dead-connection watchdog, so absurd values are refused rather than
    // turned into a watchdog that fires at once or never.
    constexpr qint64 maxTimer = std::numeric_limits<int>::max() / 2;
    const auto interval = wholeNumber(object.if_contains("pingInterval"));
    const auto timeout = wholeNumber(object.if_contains("pingTimeout"));
    if (!interval || !timeout || *interval <= 0 || *timeout <= 0 || *interval > maxTimer ||
        *timeout > maxTimer)
        return std::nullopt;
    handshake.pingInterval = int(*interval);
    handshake.pingTimeout = int(*timeout);

    if (const boost::json::value *maxPayload = object.if_contains("maxPayload")) {
        const auto bytes = wholeNumber(maxPayload);
        if (!bytes || *bytes < 0)
            return std::nullopt;
        handshake.maxPayload = *bytes;
    }
    return handshake;
}
