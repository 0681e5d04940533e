#include "app/helpers/socket/engine_io_session.h"

#include "app/utils/log.h"
#include "app/utils/net/network.h"

#include <QDateTime>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Time the close packet gets to leave before the session is deleted regardless.
constexpr int closeGraceMs = 2000;

QByteArray encoded(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

// Names the error rather than quoting its message, which may carry the URL and with it the
// token; these texts end up in logs.
QString transportError(const QString &name)
{
    return u"transport error: "_s + name;
}

void warnMalformed(const QByteArray &bytes)
{
    writeLog(u"[WARNING] Engine.IO: malformed packet ignored: "_s +
             QString::fromUtf8(bytes.left(200)));
}

void discard(net::Reply *&reply, QObject *receiver)
{
    if (!reply)
        return;
    reply->disconnect(receiver);
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
}

void discard(net::WebSocket *&socket, QObject *receiver)
{
    if (!socket)
        return;
    socket->disconnect(receiver);
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
}

} // namespace

EngineIoSession::EngineIoSession(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (m_options.transports.isEmpty())
        m_options.transports = {EngineIoTransport::WebSocket, EngineIoTransport::Polling};
    m_heartbeat.setSingleShot(true);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { fail(u"ping timeout"_s); });
}

EngineIoSession::~EngineIoSession()
{
    teardown();
}

void EngineIoSession::open()
{
    if (m_phase != Phase::Idle)
        return;
    m_phase = Phase::Opening;
    m_transportIndex = 0;
    openTransport();
}

QUrl EngineIoSession::urlFor(EngineIoTransport transport) const
{
    QUrl url = m_options.endpoint;
    QByteArray query = "EIO=4&transport=";
    if (transport == EngineIoTransport::WebSocket) {
        url.setScheme(url.scheme() == u"https"_s ? u"wss"_s : u"ws"_s);
        query += "websocket";
    } else {
        // A fresh value on every request keeps caches and proxies from answering a long poll.
        query += "polling&t=" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '.' +
                 QByteArray::number(m_requestCount, 36);
    }
    if (!m_handshake.sid.isEmpty())
        query += "&sid=" + encoded(m_handshake.sid);
    // Every character outside the unreserved set is escaped: a "+" left bare would reach the
    // server as a space, which would break tokens in base64.
    for (const auto &[key, value] : m_options.query)
        query += '&' + encoded(key) + '=' + encoded(value);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

void EngineIoSession::openTransport()
{
    m_active = m_options.transports.at(m_transportIndex);
    if (m_active == EngineIoTransport::WebSocket) {
        openWebSocket();
    } else {
        m_pollReply = request({}, false);
        connect(m_pollReply, &net::Reply::finished, this, &EngineIoSession::onPollFinished);
    }
}

// A transport that fails before the handshake gives way to the next one in the list.
void EngineIoSession::transportFailed(const QString &reason)
{
    if (m_phase != Phase::Opening) {
        fail(reason);
        return;
    }
    discard(m_webSocket, this);
    discard(m_pollReply, this);
    if (++m_transportIndex >= m_options.transports.size()) {
        fail(reason);
        return;
    }
    openTransport();
}

void EngineIoSession::fail(const QString &reason)
{
    if (m_phase == Phase::Closed || m_phase == Phase::Closing)
        return;
    m_phase = Phase::Closed;
    teardown();
    Q_EMIT closed(reason);
}

void EngineIoSession::teardown()
{
    m_heartbeat.stop();
    discard(m_pollReply, this);
    discard(m_postReply, this);
    discard(m_webSocket, this);
    discard(m_probe, this);
    m_upgrade = Upgrade::None;
}

void EngineIoSession::close()
{
    if (m_phase == Phase::Closing)
        return;
    if (m_phase == Phase::Closed) {
        deleteLater();
        return;
    }
    const bool wasOpen = m_phase == Phase::Open;
    m_phase = Phase::Closing;
    m_heartbeat.stop();
    discard(m_probe, this);
    m_upgrade = Upgrade::None;
    if (!wasOpen) {
        teardown();
        deleteLater();
        return;
    }

    QTimer::singleShot(closeGraceMs, this, &QObject::deleteLater);
    if (m_active == EngineIoTransport::WebSocket) {
        // Whatever the owner queued before closing (its own goodbye) goes out first.
        for (const EngineIoPacket &packet : std::as_const(m_outbox))
            m_webSocket->sendTextMessage(QString::fromUtf8(packet.encode()));
        m_outbox.clear();
        m_webSocket->sendTextMessage(
            QString::fromUtf8(EngineIoPacket::text(EngineIoPacket::Close).encode()));
        // Deleted once the closing handshake ends: deleting it earlier could drop the packets
        // still in its buffer.
        connect(m_webSocket, &net::WebSocket::disconnected, this, &QObject::deleteLater);
        m_webSocket->close();
    } else {
        // The pending poll is left to finish: aborting it would make the server see a broken
        // transport before it reads the close packet, and report that instead.
        m_outbox.append(EngineIoPacket::text(EngineIoPacket::Close));
        flushPolling();
    }
}

void EngineIoSession::finishClosing()
{
    teardown();
    deleteLater();
}

void EngineIoSession::sendMessage(const QByteArray &text)
{
    write(EngineIoPacket::text(EngineIoPacket::Message, text));
}

void EngineIoSession::write(const EngineIoPacket &packet)
{
    if (m_phase == Phase::Closing || m_phase == Phase::Closed)
        return;
    if (m_phase == Phase::Open && m_active == EngineIoTransport::WebSocket && m_outbox.isEmpty()) {
        m_webSocket->sendTextMessage(QString::fromUtf8(packet.encode()));
        return;
    }
    m_outbox.append(packet);
    if (m_phase == Phase::Open && m_active == EngineIoTransport::Polling)
        flushPolling();
}

bool EngineIoSession::handleOpenPacket(const EngineIoPacket &packet)
{
    std::optional<EngineIoHandshake> handshake;
    if (packet.type == EngineIoPacket::Open && !packet.binary)
        handshake = EngineIoHandshake::parse(packet.data);
    if (!handshake) {
        warnMalformed(packet.encode());
        transportFailed(u"parse error"_s);
        return false;
    }
    m_handshake = *handshake;
    m_phase = Phase::Open;
    m_heartbeat.start(m_handshake.pingInterval + m_handshake.pingTimeout);

    QPointer self(this);
    Q_EMIT opened();
    if (!self || m_phase != Phase::Open)
        return false;

    if (m_active == EngineIoTransport::WebSocket) {
        const QList<EngineIoPacket> queued = std::exchange(m_outbox, {});
        for (const EngineIoPacket &queuedPacket : queued)
            write(queuedPacket);
    } else {
        flushPolling();
        if (m_handshake.upgrades.contains(u"websocket"_s) &&
            m_options.transports.contains(EngineIoTransport::WebSocket))
            startProbe();
    }
    return true;
}

bool EngineIoSession::handlePacket(const EngineIoPacket &packet)
{
    if (m_phase == Phase::Opening)
        return handleOpenPacket(packet);
    if (m_phase != Phase::Open)
        return false;

    QPointer self(this);
    switch (packet.type) {
    case EngineIoPacket::Ping:
        m_heartbeat.start();
        write(EngineIoPacket::text(EngineIoPacket::Pong, packet.data));
        break;
    case EngineIoPacket::Close: fail(u"transport close"_s); return false;
    case EngineIoPacket::Message:
        if (packet.binary)
            Q_EMIT binaryReceived(packet.data);
        else
            Q_EMIT messageReceived(packet.data);
        break;
    case EngineIoPacket::Pong:
    case EngineIoPacket::Noop: break;
    case EngineIoPacket::Open:
    case EngineIoPacket::Upgrade: warnMalformed(packet.encode()); break;
    }
    return self && m_phase == Phase::Open;
}

// --- websocket -------------------------------------------------------------------------------

// The active socket and the upgrade probe share one set of handlers, which tell them apart by
// pointer, so a probe that becomes the active socket needs no rewiring.
net::WebSocket *EngineIoSession::newWebSocket()
{
    auto *socket = new net::WebSocket(this);
    connect(socket, &net::WebSocket::connected, this, [this, socket] {
        if (socket == m_probe)
            socket->sendTextMessage(
                QString::fromUtf8(EngineIoPacket::text(EngineIoPacket::Ping, "probe").encode()));
    });
    connect(socket, &net::WebSocket::textMessageReceived, this,
            [this, socket](const QString &text) {
                if (socket == m_probe)
                    onProbeText(text);
                else if (socket == m_webSocket)
                    onWebSocketText(text);
            });
    connect(socket, &net::WebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray &data) {
                if (socket == m_webSocket && m_phase == Phase::Open)
                    handlePacket(EngineIoPacket{EngineIoPacket::Message, data, true});
            });
    connect(socket, &net::WebSocket::errorOccurred, this,
            [this, socket](net::SocketError error, const QString &name) {
                onWebSocketGone(socket, error == net::SocketError::remoteHostClosed
                                            ? u"transport close"_s
                                            : transportError(name));
            });
    connect(socket, &net::WebSocket::disconnected, this,
            [this, socket] { onWebSocketGone(socket, u"transport close"_s); });
    return socket;
}

void EngineIoSession::openWebSocket()
{
    m_webSocket = newWebSocket();
    m_webSocket->open(urlFor(EngineIoTransport::WebSocket));
}

void EngineIoSession::onWebSocketText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const std::optional<EngineIoPacket> packet = EngineIoPacket::decode(bytes);
    if (!packet) {
        warnMalformed(bytes);
        if (m_phase == Phase::Opening)
            transportFailed(u"parse error"_s);
        return;
    }
    handlePacket(*packet);
}

void EngineIoSession::onWebSocketGone(net::WebSocket *socket, const QString &reason)
{
    if (socket == m_probe) {
        abandonProbe(reason);
    } else if (socket == m_webSocket) {
        if (m_phase == Phase::Opening || m_phase == Phase::Open)
            transportFailed(reason);
    }
}

// --- polling ---------------------------------------------------------------------------------

net::Reply *EngineIoSession::request(const QByteArray &body, bool post)
{
    if (!m_network)
        m_network = new net::Client(this);
    ++m_requestCount;
    net::Request request{.url = urlFor(EngineIoTransport::Polling)};
    request.cacheLoad = net::CacheLoad::alwaysNetwork;
    if (!post)
        return m_network->get(request);
    request.addHeader("Content-Type", "text/plain;charset=UTF-8");
    return m_network->post(request, body);
}

namespace {

// The body of a successful reply, or nullopt with the reason in *error.
std::optional<QByteArray> replyBody(net::Reply *reply, QString *error)
{
    const int status = reply->status();
    if (reply->failure() != net::Failure::none || status != 200) {
        *error = status ? u"transport error: HTTP "_s + QString::number(status)
                        : transportError(reply->errorName());
        return std::nullopt;
    }
    return reply->readAll();
}

} // namespace

void EngineIoSession::poll()
{
    if (m_pollReply || m_phase != Phase::Open || m_active != EngineIoTransport::Polling ||
        m_upgrade == Upgrade::Pausing)
        return;
    m_pollReply = request({}, false);
    connect(m_pollReply, &net::Reply::finished, this, &EngineIoSession::onPollFinished);
}

void EngineIoSession::onPollFinished()
{
    net::Reply *reply = std::exchange(m_pollReply, nullptr);
    if (!reply)
        return;
    reply->deleteLater();
    if (m_phase == Phase::Closing)
        return;
    QString error;
    const std::optional<QByteArray> body = replyBody(reply, &error);
    if (!body) {
        transportFailed(error);
        return;
    }
    if (!handlePayload(*body))
        return;
    if (m_upgrade == Upgrade::Pausing)
        maybeFinishUpgrade();
    else
        poll();
}

bool EngineIoSession::handlePayload(const QByteArray &body)
{
    const QList<std::optional<EngineIoPacket>> packets = EngineIoPacket::decodePayload(body);
    for (const std::optional<EngineIoPacket> &packet : packets) {
        if (!packet) {
            if (m_phase == Phase::Opening) {
                warnMalformed(body);
                transportFailed(u"parse error"_s);
                return false;
            }
            warnMalformed(body);
            continue;
        }
        if (!handlePacket(*packet))
            return false;
    }
    return m_phase == Phase::Open;
}

void EngineIoSession::flushPolling()
{
    if (m_postReply || m_outbox.isEmpty() || m_upgrade == Upgrade::Pausing ||
        m_active != EngineIoTransport::Polling ||
        (m_phase != Phase::Open && m_phase != Phase::Closing))
        return;
    // One request at a time, as the server refuses overlapping ones; packets written meanwhile
    // wait here and leave together, within the server's size limit.
    QList<EngineIoPacket> batch;
    qint64 size = 0;
    while (!m_outbox.isEmpty()) {
        const qint64 next = m_outbox.front().encode().size() + (batch.isEmpty() ? 0 : 1);
        if (!batch.isEmpty() && m_handshake.maxPayload > 0 && size + next > m_handshake.maxPayload)
            break;
        size += next;
        batch.append(m_outbox.takeFirst());
    }
    m_postReply = request(EngineIoPacket::encodePayload(batch), true);
    connect(m_postReply, &net::Reply::finished, this, &EngineIoSession::onPostFinished);
}

void EngineIoSession::onPostFinished()
{
    net::Reply *reply = std::exchange(m_postReply, nullptr);
    if (!reply)
        return;
    reply->deleteLater();
    QString error;
    const bool sent = replyBody(reply, &error).has_value();
    if (m_phase == Phase::Closing) {
        if (!sent || m_outbox.isEmpty())
            finishClosing();
        else
            flushPolling();
        return;
    }
    if (!sent) {
        fail(error);
        return;
    }
    if (m_upgrade == Upgrade::Pausing)
        maybeFinishUpgrade();
    else
        flushPolling();
}

// --- upgrade from polling to websocket --------------------------------------------------------

void EngineIoSession::startProbe()
{
    m_upgrade = Upgrade::Probing;
    m_probe = newWebSocket();
    m_probe->open(urlFor(EngineIoTransport::WebSocket));
}

void EngineIoSession::onProbeText(const QString &text)
{
    if (m_upgrade != Upgrade::Probing)
        return;
    if (text != u"3probe"_s) {
        abandonProbe(u"unexpected probe answer"_s);
        return;
    }
    // Polling pauses: no new poll and no new write. The server answers the pending poll at once
    // so that the move does not wait for the next heartbeat.
    m_upgrade = Upgrade::Pausing;
    maybeFinishUpgrade();
}

void EngineIoSession::maybeFinishUpgrade()
{
    if (m_upgrade != Upgrade::Pausing || m_pollReply || m_postReply || m_phase != Phase::Open)
        return;
    m_webSocket = std::exchange(m_probe, nullptr);
    m_upgrade = Upgrade::None;
    m_webSocket->sendTextMessage(
        QString::fromUtf8(EngineIoPacket::text(EngineIoPacket::Upgrade).encode()));
    m_active = EngineIoTransport::WebSocket;
    const QList<EngineIoPacket> queued = std::exchange(m_outbox, {});
    for (const EngineIoPacket &packet : queued)
        write(packet);
}

void EngineIoSession::abandonProbe(const QString &reason)
{
    if (!m_probe)
        return;
    discard(m_probe, this);
    const bool paused = m_upgrade == Upgrade::Pausing;
    m_upgrade = Upgrade::None;
    writeLog(u"[WARNING] Engine.IO: staying on polling, websocket upgrade failed: "_s + reason);
    if (paused) {
        poll();
        flushPolling();
    }
}
