// Feeds arbitrary bytes to the readers of what the live-update server sends: a polling body of
// Engine.IO records, each record alone, the handshake JSON and a Socket.IO packet. Checks: every
// record read is written in a form that reads back to the same packet, and every Socket.IO
// packet accepted is written in a form that reads back to the same packet.
#include "app/helpers/socket/engine_io_packet.h"
#include "app/helpers/socket/socket_io_packet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, QByteArrayView bytes)
{
    std::fprintf(stderr, "fuzz_socket_packets: %s: %s\n", what,
                 bytes.toByteArray().toPercentEncoding().constData());
    std::abort();
}

void checkEngineRecord(const std::optional<EngineIoPacket> &packet, QByteArrayView record)
{
    if (!packet)
        return;
    const QByteArray written = packet->encode();
    const std::optional<EngineIoPacket> back = EngineIoPacket::decode(written);
    if (!back || !(*back == *packet))
        fail("engine packet does not read back", record);
}

// Boost 1.81 reads some 17-digit numbers (its own written form included) a few units in the last
// place off, so numbers compare within that; everything else exactly.
bool sameValue(const boost::json::value &a, const boost::json::value &b)
{
    if (a.is_double() && b.is_double()) {
        const double x = a.get_double();
        const double y = b.get_double();
        return x == y || std::fabs(x - y) <= 1e-15 * std::max(std::fabs(x), std::fabs(y));
    }
    if (a.kind() != b.kind())
        return false;
    if (a.is_array()) {
        const boost::json::array &x = a.get_array();
        const boost::json::array &y = b.get_array();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!sameValue(x[i], y[i]))
                return false;
        return true;
    }
    if (a.is_object()) {
        const boost::json::object &x = a.get_object();
        const boost::json::object &y = b.get_object();
        if (x.size() != y.size())
            return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->key() != j->key() || !sameValue(i->value(), j->value()))
                return false;
        return true;
    }
    return a == b;
}

bool samePacket(const SocketIoPacket &a, const SocketIoPacket &b)
{
    return a.type == b.type && a.nsp == b.nsp && a.id == b.id && a.attachments == b.attachments &&
           sameValue(a.data, b.data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    checkEngineRecord(EngineIoPacket::decode(bytes), bytes);
    const QList<std::optional<EngineIoPacket>> records = EngineIoPacket::decodePayload(bytes);
    if (records.isEmpty())
        fail("a body gives no record", bytes);
    for (const std::optional<EngineIoPacket> &record : records)
        checkEngineRecord(record, bytes);

    (void)EngineIoHandshake::parse(bytes);

    QString error;
    const std::optional<SocketIoPacket> packet = SocketIoPacket::decode(bytes, &error);
    if (!packet) {
        if (error.isEmpty())
            fail("refusal without a reason", bytes);
        return 0;
    }
    const QByteArray written = packet->encode();
    const std::optional<SocketIoPacket> back = SocketIoPacket::decode(written);
    if (!back || !samePacket(*back, *packet))
        fail("socket packet does not read back", bytes);
    return 0;
}
