#include "app/helpers/socket/socket_io_packet.h"

#include <boost/json.hpp>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Acknowledgement ids and attachment counts are JavaScript numbers; more digits than this
// would lose precision there and overflow here.
constexpr qsizetype maxDigits = 15;

std::optional<SocketIoPacket> fail(QString *error, QString reason)
{
    if (error)
        *error = std::move(reason);
    return std::nullopt;
}

bool isValidData(SocketIoPacket::Type type, const boost::json::value &data)
{
    switch (type) {
    case SocketIoPacket::Connect: return data.is_object();
    case SocketIoPacket::Disconnect: return false;
    case SocketIoPacket::ConnectError: return data.is_object() || data.is_string();
    case SocketIoPacket::Event:
    case SocketIoPacket::BinaryEvent: {
        if (!data.is_array() || data.get_array().empty())
            return false;
        const boost::json::value &name = data.get_array().front();
        return name.is_string() || name.is_number();
    }
    case SocketIoPacket::Ack:
    case SocketIoPacket::BinaryAck: return data.is_array();
    }
    return false;
}

// JSON has no infinity: a number past the double range parses to one, and Boost writes it back as
// "Infinity", which no peer can read.
bool allFinite(const boost::json::value &value)
{
    switch (value.kind()) {
    case boost::json::kind::double_: return std::isfinite(value.get_double());
    case boost::json::kind::array:
        for (const boost::json::value &item : value.get_array())
            if (!allFinite(item))
                return false;
        return true;
    case boost::json::kind::object:
        for (const auto &member : value.get_object())
            if (!allFinite(member.value()))
                return false;
        return true;
    default: return true;
    }
}

// What JSON.stringify does with a number that is not finite, so an outgoing packet stays JSON.
void nullNonFinite(boost::json::value &value)
{
    switch (value.kind()) {
    case boost::json::kind::double_:
        if (!std::isfinite(value.get_double()))
            value = nullptr;
        return;
    case boost::json::kind::array:
        for (boost::json::value &item : value.get_array())
            nullNonFinite(item);
        return;
    case boost::json::kind::object:
        for (auto &member : value.get_object())
            nullNonFinite(member.value());
        return;
    default: return;
    }
}

} // namespace

QByteArray SocketIoPacket::encode() const
{
    QByteArray text(1, char(type));
    if (type == BinaryEvent || type == BinaryAck)
        text += QByteArray::number(attachments) + '-';
    if (!nsp.isEmpty() && nsp != u"/"_s)
        text += nsp.toUtf8() + ',';
    if (id)
        text += QByteArray::number(*id);
    if (!data.is_null()) {
        std::string json;
        if (allFinite(data)) {
            json = boost::json::serialize(data);
        } else {
            boost::json::value written = data;
            nullNonFinite(written);
            json = boost::json::serialize(written);
        }
        text += QByteArrayView(json.data(), qsizetype(json.size()));
    }
    return text;
}

std::optional<SocketIoPacket> SocketIoPacket::decode(QByteArrayView text, QString *error)
{
    if (text.isEmpty())
        return fail(error, u"empty packet"_s);
    const char first = text.front();
    if (first < char(Connect) || first > char(BinaryAck))
        return fail(error, u"unknown packet type"_s);

    SocketIoPacket packet;
    packet.type = Type(first);
    qsizetype i = 1;

    if (packet.type == BinaryEvent || packet.type == BinaryAck) {
        const qsizetype start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == start || i - start > maxDigits || i >= text.size() || text[i] != '-')
            return fail(error, u"illegal attachments"_s);
        const qint64 count = text.sliced(start, i - start).toLongLong();
        if (count > std::numeric_limits<int>::max())
            return fail(error, u"illegal attachments"_s);
        packet.attachments = int(count);
        ++i;
    }

    if (i < text.size() && text[i] == '/') {
        qsizetype end = text.indexOf(',', i);
        if (end < 0)
            end = text.size();
        packet.nsp = QString::fromUtf8(text.sliced(i, end - i));
        i = end < text.size() ? end + 1 : end;
    }

    if (i < text.size() && isDigit(text[i])) {
        const qsizetype start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i - start > maxDigits)
            return fail(error, u"acknowledgement id too long"_s);
        packet.id = text.sliced(start, i - start).toLongLong();
    }

    if (i < text.size()) {
        boost::system::error_code parseError;
        boost::json::parse_options options;
        options.max_depth = 128;
        packet.data =
            boost::json::parse(boost::json::string_view(text.data() + i, size_t(text.size() - i)),
                               parseError, {}, options);
        if (parseError)
            return fail(error, u"invalid JSON"_s);
        // No JavaScript peer writes such a number, and it could not be written back.
        if (!allFinite(packet.data))
            return fail(error, u"number out of range"_s);
        if (!isValidData(packet.type, packet.data))
            return fail(error, u"invalid payload"_s);
    } else if (packet.type != Connect && packet.type != Disconnect && packet.type != ConnectError) {
        // An event or acknowledgement without its array has nothing to deliver.
        return fail(error, u"missing payload"_s);
    }
    return packet;
}
