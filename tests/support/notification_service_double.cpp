#include "support/notification_service_double.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

const QString serviceName = u"org.freedesktop.Notifications"_s;
const QString objectPath = u"/org/freedesktop/Notifications"_s;

} // namespace

// The service's bus interface, as a desktop's notification daemon exports it.
class NotificationsAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit NotificationsAdaptor(NotificationServiceDouble *service)
        : QDBusAbstractAdaptor(service)
        , m_service(service)
    {}

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout)
    {
        return m_service->notify(
            {appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout, 0});
    }

    QStringList GetCapabilities() { return {u"body"_s, u"actions"_s}; }

    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = u"Orvane tests"_s;
        version = u"1.0"_s;
        specVersion = u"1.2"_s;
        return u"notification-service-double"_s;
    }

    void CloseNotification(uint id) { Q_EMIT NotificationClosed(id, 3); }

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);

private:
    NotificationServiceDouble *m_service;
};

NotificationServiceDouble::NotificationServiceDouble(QObject *parent)
    : QObject(parent)
    , m_connection(u"orvane-no-connection"_s)
{
    new NotificationsAdaptor(this);
}

NotificationServiceDouble::~NotificationServiceDouble()
{
    unregister();
}

bool NotificationServiceDouble::registerOn(const QDBusConnection &connection)
{
    unregister();
    m_connection = connection;
    if (!m_connection.registerObject(objectPath, this))
        return false;
    if (!m_connection.registerService(serviceName)) {
        m_connection.unregisterObject(objectPath);
        return false;
    }
    m_registered = true;
    return true;
}

void NotificationServiceDouble::unregister()
{
    if (!m_registered)
        return;
    m_connection.unregisterService(serviceName);
    m_connection.unregisterObject(objectPath);
    m_registered = false;
}

// Like a real service: a number still shown is reused for its replacement, otherwise a new one.
uint NotificationServiceDouble::notify(const Notification &notification)
{
    Notification seen = notification;
    bool reused = false;
    for (const Notification &earlier : std::as_const(m_received))
        reused = reused || (notification.replacesId != 0 && earlier.id == notification.replacesId);
    seen.id = reused ? notification.replacesId : ++m_lastId;
    m_received.append(seen);
    Q_EMIT notificationReceived(seen);
    return seen.id;
}

void NotificationServiceDouble::sendNotificationClosed(uint id, uint reason)
{
    Q_EMIT findChild<NotificationsAdaptor *>()->NotificationClosed(id, reason);
}

void NotificationServiceDouble::sendActionInvoked(uint id, const QString &actionKey)
{
    Q_EMIT findChild<NotificationsAdaptor *>()->ActionInvoked(id, actionKey);
}

#include "notification_service_double.moc"
