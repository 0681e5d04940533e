#include "platform/dbus_desktop_notifier.h"

#include "app/utils/log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QVariantMap>

#include <QCoroSignal>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString notificationsService = u"org.freedesktop.Notifications"_s;
const QString notificationsPath = u"/org/freedesktop/Notifications"_s;
const QString notificationsInterface = u"org.freedesktop.Notifications"_s;

// The service's own expiry policy.
constexpr int defaultTimeout = -1;
// NotificationClosed reasons of the notification protocol.
constexpr uint closedByUser = 2;

struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Sends the call and waits for the answer without blocking the event loop.
QCoro::Task<QDBusMessage> call(QDBusConnection connection, QDBusMessage message)
{
    const QDBusPendingCall pending = connection.asyncCall(message);
    // Without a bus connection the call is answered at once with an error, and a watcher on it
    // would never report.
    if (pending.isFinished())
        co_return pending.reply();
    std::unique_ptr<QDBusPendingCallWatcher, DeleteLater> watcher(
        new QDBusPendingCallWatcher(pending));
    co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    co_return watcher->reply();
}

} // namespace

DBusDesktopNotifier::DBusDesktopNotifier(QObject *parent)
    : DBusDesktopNotifier(QDBusConnection::sessionBus(), parent)
{}

DBusDesktopNotifier::DBusDesktopNotifier(const QDBusConnection &connection, QObject *parent)
    : DesktopNotifier(parent)
    , m_connection(connection)
{
    // The bus routes these from whichever process owns the service name, also one that starts
    // after us.
    m_connection.connect(notificationsService, notificationsPath, notificationsInterface,
                         u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint, QString)));
    m_connection.connect(notificationsService, notificationsPath, notificationsInterface,
                         u"NotificationClosed"_s, this, SLOT(onNotificationClosed(uint, uint)));
}

QCoro::Task<bool> DBusDesktopNotifier::isAvailable()
{
    // Asking for the server's identity also starts a service that the bus activates on demand.
    const QDBusMessage reply = co_await call(
        m_connection,
        QDBusMessage::createMethodCall(notificationsService, notificationsPath,
                                       notificationsInterface, u"GetServerInformation"_s));
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

// A notification shown again under the same identifier replaces the earlier one, as long as the
// service still shows it; the service gives back the number of what it shows.
QCoro::Task<bool> DBusDesktopNotifier::show(QString id, QString title, QString body)
{
    QPointer self(this);
    QDBusMessage message = QDBusMessage::createMethodCall(notificationsService, notificationsPath,
                                                          notificationsInterface, u"Notify"_s);
    message << applicationName.toString() << m_serverIds.value(id, 0u) << QString() << title << body
            << QStringList() << QVariantMap() << defaultTimeout;

    const QDBusMessage reply = co_await call(m_connection, message);
    if (!self)
        co_return false;

    // The answer is the service's number for the notification.
    const QList<QVariant> answer = reply.arguments();
    const bool taken = reply.type() == QDBusMessage::ReplyMessage && answer.size() == 1 &&
                       answer.first().metaType() == QMetaType::fromType<uint>();
    if (!taken) {
        if (!m_failureLogged) {
            m_failureLogged = true;
            writeLog(u"[WARNING] Desktop notification not shown: "_s +
                     (reply.type() == QDBusMessage::ErrorMessage
                          ? reply.errorName() + u": "_s + reply.errorMessage()
                          : u"unexpected reply from the notification service"_s));
        }
        co_return false;
    }
    m_failureLogged = false;
    m_serverIds.insert(id, answer.first().toUInt());
    // The protocol has no separate "displayed" report: a notification the service has taken is
    // on the screen.
    Q_EMIT notificationCreated(id);
    Q_EMIT notificationDisplayed(id);
    co_return true;
}

// The service reports on every notification on the desktop, other applications' too; only our
// own numbers are passed on.
std::optional<QString> DBusDesktopNotifier::idOf(uint serverId) const
{
    for (auto it = m_serverIds.cbegin(); it != m_serverIds.cend(); ++it) {
        if (it.value() == serverId)
            return it.key();
    }
    return std::nullopt;
}

void DBusDesktopNotifier::onActionInvoked(uint serverId, const QString &actionKey)
{
    if (const auto id = idOf(serverId))
        Q_EMIT actionInvoked(*id, actionKey);
}

void DBusDesktopNotifier::onNotificationClosed(uint serverId, uint reason)
{
    const auto id = idOf(serverId);
    if (!id)
        return;
    // The number is no longer shown; a later notification under the identifier starts afresh.
    m_serverIds.remove(*id);
    if (reason == closedByUser)
        Q_EMIT notificationDismissed(*id);
}
