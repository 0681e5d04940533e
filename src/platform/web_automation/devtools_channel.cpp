#include "platform/web_automation/devtools_channel.h"

#include "app/utils/net/network.h"
#include "platform/printing/signal_wait.h"
#include "platform/web_automation/web_automation_log.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// Protocol lines are long (scripts, page state); the log keeps their start.
QString shortened(const QString &text)
{
    constexpr qsizetype keep = 400;
    return text.size() <= keep ? text : text.left(keep) + u"…"_s;
}

} // namespace

DevToolsChannel::DevToolsChannel(const QStringList &secrets, QObject *parent)
    : QObject(parent)
    , m_secrets(secrets)
{}

DevToolsChannel::~DevToolsChannel()
{
    close();
}

QCoro::Task<bool> DevToolsChannel::open(QUrl url, std::chrono::milliseconds timeout)
{
    close();
    m_closing = false;
    // No origin: the browser refuses a debugging connection that names a web origin it was not
    // told to allow.
    m_socket = new net::WebSocket(this);
    m_socket->setMaxAllowedIncomingMessageSize(64 * 1024 * 1024);
    connect(m_socket, &net::WebSocket::textMessageReceived, this, &DevToolsChannel::onText);
    connect(m_socket, &net::WebSocket::disconnected, this, [this] {
        if (!m_closing)
            Q_EMIT closed();
    });
    QPointer<DevToolsChannel> self(this);
    QPointer<net::WebSocket> socket(m_socket);
    socket->open(url);
    if (socket->state() != net::SocketState::connected)
        co_await SignalWait(socket.data(), &net::WebSocket::connected, timeout);
    if (!self || !socket)
        co_return false;
    const bool open = socket->state() == net::SocketState::connected;
    web_automation_log::write(
        u"page connection %1: %2"_s.arg(open ? u"open"_s : u"failed"_s, socket->errorString()),
        m_secrets);
    co_return open;
}

QCoro::Task<DevToolsChannel::Reply> DevToolsChannel::call(QString method, QJsonObject params,
                                                          std::chrono::milliseconds timeout)
{
    if (!isOpen())
        co_return Reply{{}, u"the page connection is closed"_s};
    const int id = ++m_nextId;
    const QString text = QString::fromUtf8(
        QJsonDocument(QJsonObject{{u"id"_s, id}, {u"method"_s, method}, {u"params"_s, params}})
            .toJson(QJsonDocument::Compact));
    web_automation_log::write(u"-> "_s + shortened(text), m_secrets);
    m_socket->sendTextMessage(text);

    QPointer<DevToolsChannel> self(this);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!m_replies.contains(id)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !isOpen())
            break;
        co_await SignalWait(this, &DevToolsChannel::replied, left);
        if (!self)
            co_return Reply{{}, u"the page connection was closed"_s};
    }
    if (!m_replies.contains(id))
        co_return Reply{{},
                        isOpen() ? u"the browser did not answer %1"_s.arg(method)
                                 : u"the page connection was closed"_s};
    co_return m_replies.take(id);
}

void DevToolsChannel::close()
{
    m_closing = true;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_replies.clear();
}

bool DevToolsChannel::isOpen() const
{
    return m_socket && m_socket->state() == net::SocketState::connected;
}

void DevToolsChannel::onText(const QString &text)
{
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    if (message.contains(u"id"_s)) {
        web_automation_log::write(u"<- "_s + shortened(text), m_secrets);
        Reply reply;
        reply.result = message.value(u"result"_s).toObject();
        if (message.contains(u"error"_s)) {
            reply.error = message.value(u"error"_s).toObject().value(u"message"_s).toString();
            if (reply.error.isEmpty())
                reply.error = u"the browser refused the command"_s;
        }
        m_replies.insert(message.value(u"id"_s).toInt(), reply);
        Q_EMIT replied();
        return;
    }
    const QString method = message.value(u"method"_s).toString();
    QPointer<DevToolsChannel> self(this);
    // Logged after its handler has read it: a QR text or a pairing code it carries is a secret
    // by then.
    if (!method.isEmpty())
        Q_EMIT eventReceived(method, message.value(u"params"_s).toObject());
    if (self)
        web_automation_log::write(u"<- "_s + shortened(text), m_secrets);
}
