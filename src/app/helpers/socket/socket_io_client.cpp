#include "app/helpers/socket/socket_io_client.h"

#include "app/helpers/socket/socket_io_packet.h"
#include "app/utils/log.h"

#include <boost/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int defaultConnectTimeoutMs = 20000;
// Long enough for the longest wait (60 units) to stay far from int overflow.
constexpr int maxUnitMs = 3'600'000;

QString fromJson(const boost::json::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString eventName(const boost::json::value &name)
{
    if (name.is_string())
        return fromJson(name.get_string());
    return QString::fromStdString(boost::json::serialize(name));
}

SocketIoPacket controlPacket(SocketIoPacket::Type type)
{
    SocketIoPacket packet;
    packet.type = type;
    return packet;
}

QString connectErrorMessage(const boost::json::value &data)
{
    if (data.is_string())
        return fromJson(data.get_string());
    if (data.is_object()) {
        const boost::json::value *message = data.get_object().if_contains("message");
        if (message && message->is_string())
            return fromJson(message->get_string());
    }
    return u"connection refused by the server"_s;
}

} // namespace

SocketIoClient::SocketIoClient(QObject *parent)
    : QObject(parent)
{
    m_reconnectTimer.setSingleShot(true);
    QObject::connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        ++m_attempts;
        startAttempt();
    });
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setInterval(defaultConnectTimeoutMs);
    QObject::connect(&m_connectTimer, &QTimer::timeout, this, &SocketIoClient::onConnectTimeout);
}

SocketIoClient::~SocketIoClient()
{
    if (m_session) {
        m_session->disconnect(this);
        delete m_session.data();
    }
}

void SocketIoClient::setTransports(const QList<Transport> &transports)
{
    if (!transports.isEmpty())
        m_transports = transports;
}

void SocketIoClient::setReconnectUnitMs(int ms)
{
    m_unitMs = std::clamp(ms, 1, maxUnitMs);
}

void SocketIoClient::setConnectTimeoutMs(int ms)
{
    m_connectTimer.setInterval(std::max(ms, 1));
}

SocketIoClient::Transport SocketIoClient::transport() const
{
    return m_session ? m_session->transport() : m_transports.constFirst();
}

int SocketIoClient::reconnectDelayUnits(int attempts)
{
    constexpr int maxDelayUnits = 60;
    if (attempts <= 0)
        return 1;
    if (attempts >= 6)
        return maxDelayUnits;
    return std::min(1 << attempts, maxDelayUnits);
}

// Connects to the server at `origin` (scheme, host and port; any path is ignored, the namespace is
// always "/"). A connection already open is closed first, any pending reconnection is dropped and
// the attempt count starts again from zero.
void SocketIoClient::connectToServer(const QUrl &origin, const QueryItems &query)
{
    const quint64 generation = ++m_generation;
    const bool wasConnected = m_state == State::Connected;
    if (wasConnected)
        sendPacket(controlPacket(SocketIoPacket::Disconnect));
    dropSession();
    m_reconnectTimer.stop();
    m_connectTimer.stop();
    m_attempts = 0;
    m_state = State::Disconnected;

    QString scheme = origin.scheme().toLower();
    if (scheme == u"ws"_s)
        scheme = u"http"_s;
    else if (scheme == u"wss"_s)
        scheme = u"https"_s;
    m_endpoint = QUrl();
    m_endpoint.setScheme(scheme);
    m_endpoint.setHost(origin.host());
    m_endpoint.setPort(origin.port());
    m_endpoint.setPath(u"/socket.io/"_s);
    m_query = query;

    QPointer self(this);
    if (wasConnected)
        Q_EMIT disconnected(u"io client disconnect"_s);
    if (!self || generation != m_generation)
        return;

    if ((scheme != u"http"_s && scheme != u"https"_s) || origin.host().isEmpty()) {
        Q_EMIT connectError(u"invalid server address: "_s + origin.toDisplayString());
        return;
    }
    startAttempt();
}

// Ends the connection: the server is told (when connected), nothing is retried afterwards.
void SocketIoClient::close()
{
    ++m_generation;
    m_reconnectTimer.stop();
    m_connectTimer.stop();
    const bool wasConnected = m_state == State::Connected;
    if (wasConnected)
        sendPacket(controlPacket(SocketIoPacket::Disconnect));
    dropSession();
    m_state = State::Disconnected;
    if (wasConnected)
        Q_EMIT disconnected(u"io client disconnect"_s);
}

bool SocketIoClient::emitEvent(const QString &name, const boost::json::array &args)
{
    if (m_state != State::Connected || !m_session)
        return false;
    const QByteArray utf8Name = name.toUtf8();
    boost::json::array data;
    data.reserve(args.size() + 1);
    data.emplace_back(boost::json::string_view(utf8Name.constData(), size_t(utf8Name.size())));
    data.insert(data.end(), args.begin(), args.end());
    SocketIoPacket packet;
    packet.type = SocketIoPacket::Event;
    packet.data = std::move(data);
    sendPacket(packet);
    return true;
}

bool SocketIoClient::emitWithAck(const QString &name, const boost::json::array &args,
                                 int deadlineMs, AckHandler done)
{
    if (m_state != State::Connected || !m_session)
        return false;
    const QByteArray utf8Name = name.toUtf8();
    boost::json::array data;
    data.reserve(args.size() + 1);
    data.emplace_back(boost::json::string_view(utf8Name.constData(), size_t(utf8Name.size())));
    data.insert(data.end(), args.begin(), args.end());
    const qint64 id = m_nextAckId++;
    m_pendingAcks.emplace(id, std::move(done));
    QTimer::singleShot(qMax(0, deadlineMs), this, [this, id] { finishAck(id, std::nullopt); });
    SocketIoPacket packet;
    packet.type = SocketIoPacket::Event;
    packet.id = id;
    packet.data = std::move(data);
    sendPacket(packet);
    return true;
}

void SocketIoClient::finishAck(qint64 id, std::optional<boost::json::array> answer)
{
    const auto it = m_pendingAcks.find(id);
    if (it == m_pendingAcks.end())
        return;
    AckHandler done = std::move(it->second);
    m_pendingAcks.erase(it);
    if (done)
        done(std::move(answer));
}

void SocketIoClient::failPendingAcks()
{
    // Taken out first: a handler may emit again or close the client.
    std::map<qint64, AckHandler> pending;
    pending.swap(m_pendingAcks);
    for (auto &[id, done] : pending) {
        if (done)
            done(std::nullopt);
    }
}

void SocketIoClient::sendPacket(const SocketIoPacket &packet)
{
    if (m_session)
        m_session->sendMessage(packet.encode());
}

void SocketIoClient::startAttempt()
{
    m_state = State::Connecting;
    m_attachmentsToSkip = 0;
    auto *session = new EngineIoSession({m_endpoint, m_query, m_transports}, this);
    m_session = session;
    QObject::connect(session, &EngineIoSession::opened, this, &SocketIoClient::onOpened);
    QObject::connect(session, &EngineIoSession::messageReceived, this, &SocketIoClient::onMessage);
    QObject::connect(session, &EngineIoSession::binaryReceived, this, &SocketIoClient::onBinary);
    QObject::connect(session, &EngineIoSession::closed, this, &SocketIoClient::onSessionClosed);
    m_connectTimer.start();
    session->open();
}

// The session is detached at once; an open one still sends its close packet before it goes.
void SocketIoClient::dropSession()
{
    EngineIoSession *session = m_session.data();
    m_session = nullptr;
    // An answer can only come over the session that carried the event.
    failPendingAcks();
    if (!session)
        return;
    session->disconnect(this);
    session->close();
}

void SocketIoClient::onOpened()
{
    sendPacket(controlPacket(SocketIoPacket::Connect));
}

void SocketIoClient::onMessage(const QByteArray &text)
{
    QString error;
    std::optional<SocketIoPacket> packet = SocketIoPacket::decode(text, &error);
    if (!packet) {
        writeLog(u"[WARNING] Socket.IO: malformed packet ignored ("_s + error + u"): "_s +
                 QString::fromUtf8(text.left(200)));
        return;
    }
    if (packet->nsp != u"/"_s)
        return;

    switch (packet->type) {
    case SocketIoPacket::Connect: {
        if (m_state != State::Connecting)
            return;
        m_connectTimer.stop();
        m_state = State::Connected;
        m_attempts = 0;
        Q_EMIT connected();
        return;
    }
    case SocketIoPacket::ConnectError: {
        if (m_state != State::Connecting)
            return;
        // A server that is starting up again may refuse a handshake it would take a moment
        // later: a refusal is retried on the same back-off as a lost connection, up to its
        // limit.
        dropSession();
        handleLoss(connectErrorMessage(packet->data), false);
        return;
    }
    case SocketIoPacket::Disconnect: {
        if (m_state != State::Connected)
            return;
        dropSession();
        handleLoss(u"io server disconnect"_s, true);
        return;
    }
    case SocketIoPacket::Event: {
        if (m_state != State::Connected)
            return;
        boost::json::array &args = packet->data.get_array();
        const QString name = eventName(args.front());
        args.erase(args.begin());
        Q_EMIT eventReceived(name, args);
        return;
    }
    case SocketIoPacket::Ack: {
        if (m_state != State::Connected || !packet->id)
            return;
        finishAck(*packet->id, packet->data.is_array() ? std::optional(packet->data.get_array())
                                                       : std::optional(boost::json::array()));
        return;
    }
    case SocketIoPacket::BinaryEvent:
    case SocketIoPacket::BinaryAck:
        m_attachmentsToSkip = packet->attachments;
        writeLog(u"[WARNING] Socket.IO: binary packet ignored: "_s +
                 QString::fromUtf8(text.left(200)));
        return;
    }
}

void SocketIoClient::onBinary()
{
    if (m_attachmentsToSkip > 0) {
        --m_attachmentsToSkip;
        return;
    }
    writeLog(u"[WARNING] Socket.IO: unexpected binary message ignored"_s);
}

void SocketIoClient::onSessionClosed(const QString &reason)
{
    const bool wasConnected = m_state == State::Connected;
    dropSession();
    handleLoss(reason, wasConnected);
}

void SocketIoClient::onConnectTimeout()
{
    if (m_state != State::Connecting)
        return;
    dropSession();
    handleLoss(u"timeout"_s, false);
}

void SocketIoClient::handleLoss(const QString &reason, bool wasConnected)
{
    m_connectTimer.stop();
    m_state = State::Disconnected;
    const quint64 generation = m_generation;
    QPointer self(this);
    if (wasConnected)
        Q_EMIT disconnected(reason);
    else
        Q_EMIT connectError(reason);
    if (!self || generation != m_generation)
        return;
    scheduleReconnect();
}

void SocketIoClient::scheduleReconnect()
{
    if (m_attempts >= maxReconnectAttempts) {
        m_state = State::Disconnected;
        writeLog(u"Maximum reconnect attempts reached."_s);
        Q_EMIT reconnectFailed();
        return;
    }
    const int delayMs = reconnectDelayUnits(m_attempts) * m_unitMs;
    m_state = State::WaitingToReconnect;
    m_reconnectTimer.start(delayMs);
    Q_EMIT reconnectScheduled(m_attempts + 1, delayMs);
}
