#include "app/helpers/socket_service.h"

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/core/event_hub.h"
#include "app/data/json/codec.h"
#include "app/helpers/network_connection_helper.h"
#include "app/helpers/notification_service.h"
#include "app/helpers/socket/socket_io_client.h"
#include "app/session/session_state.h"
#include "app/utils/log.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

const QString newNotificationEvent = u"newNotification"_s;
const QString documentUpdatedEvent = u"onDocumentUpdated"_s;

void logUnreadable(const QString &event, const QString &key, const QString &reason)
{
    writeLog(u"[ERROR] Socket event \""_s + event + u"\" ignored: unreadable at \""_s + key +
             u"\": "_s + reason);
}

// The first argument of an event: the JSON object the server sent.
const boost::json::object *payloadOf(const QString &event, const boost::json::array &args)
{
    if (args.empty() || !args.front().is_object()) {
        logUnreadable(event, QString(), u"expected an object"_s);
        return nullptr;
    }
    return &args.front().get_object();
}

std::optional<OrderChangeEvent::Type> orderChangeType(const QString &type)
{
    if (type == u"new"_s)
        return OrderChangeEvent::Type::newOrder;
    if (type == u"update"_s)
        return OrderChangeEvent::Type::update;
    if (type == u"invoice"_s)
        return OrderChangeEvent::Type::invoice;
    if (type == u"complete"_s)
        return OrderChangeEvent::Type::complete;
    return std::nullopt;
}

std::optional<StageItemChangeEvent::Type> stageItemChangeType(const QString &type)
{
    if (type == u"indexUpdated"_s)
        return StageItemChangeEvent::Type::indexUpdated;
    if (type == u"docUpdated"_s)
        return StageItemChangeEvent::Type::docUpdated;
    if (type == u"docDeleted"_s)
        return StageItemChangeEvent::Type::docDeleted;
    return std::nullopt;
}

} // namespace

// The service's own subscribers: desktop notifications, and the hub for the live changes.
SocketService::SocketService(QObject *parent)
    : QObject(parent)
{
    connect(this, &SocketService::notificationReceived, this, [](const NotificationEvent &event) {
        // Shown without waiting for the desktop.
        NotificationService::instance()->showNotification(event.title, event.body);
    });
    // The open lists belong to features, which subscribe to these on the event hub.
    connect(this, &SocketService::orderChanged, this,
            [](const OrderChangeEvent &event) { EventHub::publish(event); });
    connect(this, &SocketService::stageItemChanged, this,
            [](const StageItemChangeEvent &event) { EventHub::publish(event); });
}

SocketService::~SocketService()
{
    closeSocket();
}

SocketService *SocketService::instance()
{
    if (auto *service = Container::find<SocketService>())
        return service;
    return Container::put(new SocketService, {.tag = {}, .permanent = true});
}

QUrl SocketService::originOf(const QString &baseUrl)
{
    const QUrl base(baseUrl, QUrl::StrictMode);
    QUrl origin;
    origin.setScheme(base.scheme());
    origin.setHost(base.host());
    origin.setPort(base.port());
    return origin;
}

// A new connection object each time, so no pending retry of an earlier session can reach this
// one; only its attempt count is carried over.
void SocketService::initializeSocket(const QString &token)
{
    closeSocket();
    auto *socket = new SocketIoClient(this);
    m_socket = socket;
    socket->setTransports(
        {SocketIoClient::Transport::WebSocket, SocketIoClient::Transport::Polling});
    connect(socket, &SocketIoClient::eventReceived, this, &SocketService::onEvent);
    connect(socket, &SocketIoClient::reconnectFailed, this, [] {
        snackbarV2(AlertType::warning,
                   u"Live updates have stopped: the server cannot be reached. They start again "
                   u"when the network changes or at the next sign-in."_s,
                   6);
    });
    m_token = token;
    socket->connectToServer(originOf(AppConfig::current().baseUrl),
                            {{u"token"_s, u"Bearer "_s + token}});
    socket->setReconnectAttempts(m_reconnectAttempts);
    watchSessionEnd();
    watchNetwork();
}

void SocketService::watchNetwork()
{
    QObject::disconnect(m_networkWatch);
    auto *network = Container::find<NetworkManager>();
    if (!network)
        return;
    m_networkWatch = connect(&network->connectionStatus, &RxBase::changed, this, [this, network] {
        if (network->connectionStatus())
            reconnectGivenUp();
    });
}

void SocketService::reconnectGivenUp()
{
    if (!m_socket || m_socket->state() != SocketIoClient::State::Disconnected)
        return;
    m_reconnectAttempts = 0;
    m_socket->connectToServer(originOf(AppConfig::current().baseUrl),
                              {{u"token"_s, u"Bearer "_s + m_token}});
}

void SocketService::closeSocket()
{
    QObject::disconnect(m_sessionWatch);
    QObject::disconnect(m_networkWatch);
    m_token.clear();
    SocketIoClient *socket = m_socket.data();
    m_socket = nullptr;
    if (!socket)
        return;
    m_reconnectAttempts = socket->reconnectAttempts();
    socket->disconnect(this);
    socket->close();
    // Not deleted at once: the call may come from within one of the socket's own signals.
    socket->deleteLater();
}

// Every session end empties the token, whatever the user type; the connection must not outlive
// the login it was opened with (the next sign-in may be another user's).
void SocketService::watchSessionEnd()
{
    auto *session = SessionState::instance();
    if (!session)
        return;
    m_sessionWatch = connect(&session->token, &RxBase::changed, this, [this, session] {
        if (session->token().isEmpty())
            closeSocket();
    });
}

void SocketService::onEvent(const QString &name, const boost::json::array &args)
{
    if (name == newNotificationEvent)
        notificationHandler(args);
    else if (name == documentUpdatedEvent)
        onDocumentUpdatedHandler(args);
}

void SocketService::notificationHandler(const boost::json::array &args)
{
    const boost::json::object *payload = payloadOf(newNotificationEvent, args);
    if (!payload)
        return;
    NotificationEvent event;
    try {
        const codec::Reader r(*payload);
        event.title = r.requiredText("title");
        event.body = r.requiredText("body");
    } catch (const codec::ReadError &e) {
        logUnreadable(newNotificationEvent, e.key(), e.reason());
        return;
    }
    Q_EMIT notificationReceived(event);
}

// An event without "type" or "doc", of a collection or type the client does not follow, changes
// nothing.
void SocketService::onDocumentUpdatedHandler(const boost::json::array &args)
{
    const boost::json::object *payload = payloadOf(documentUpdatedEvent, args);
    if (!payload)
        return;
    std::optional<OrderChangeEvent> orderEvent;
    std::optional<StageItemChangeEvent> itemEvent;
    try {
        const codec::Reader r(*payload);
        const std::optional<QString> type = r.text("type");
        const std::optional<boost::json::object> doc = r.object("doc");
        const QString collection = r.text("collection").value_or(QString());
        if (!type || !doc)
            return;
        if (collection == u"orders"_s) {
            if (const auto change = orderChangeType(*type))
                orderEvent = OrderChangeEvent{*change, r.requiredRecord<OrderModel>("doc")};
        } else if (collection == u"CRMStageItem"_s) {
            if (const auto change = stageItemChangeType(*type))
                itemEvent = StageItemChangeEvent{*change, r.requiredRecord<StageItemModel>("doc")};
        }
    } catch (const codec::ReadError &e) {
        logUnreadable(documentUpdatedEvent, e.key(), e.reason());
        return;
    }
    if (orderEvent)
        Q_EMIT orderChanged(*orderEvent);
    if (itemEvent)
        Q_EMIT stageItemChanged(*itemEvent);
}
