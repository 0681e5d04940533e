// Feeds arbitrary bytes to the readers of what the live-update server sends: a polling body of
// Engine.IO records, each record alone, the handshake JSON and a Socket.IO packet. Checks: every
// record read is written in a form that reads back to the same packet, and every Socket.IO
// packet accepted is written in a form that reads back to the same packet.
#include "app/helpers/socket/engine_io_packet.h"
#include "app/helpers/socket/socket_io_packet.h"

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

bool samePacket(const SocketIoPacket &a, const SocketIoPacket &b)
{
    return a.type == b.type && a.nsp == b.nsp && a.id == b.id && a.attachments == b.attachments &&
           a.data == b.data;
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
    if (back->encode() != written)
        fail("written form is not stable", bytes);
    return 0;
}
