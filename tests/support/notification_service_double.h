#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Stands in for the desktop's notification service (org.freedesktop.Notifications) on a bus
// of the test's: it records every notification it is asked to show, answers as a real service
// does, and sends the service's reports (closed, action invoked) when a test asks.
class NotificationServiceDouble : public QObject
{
    Q_OBJECT
public:
    struct Notification
    {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        uint id = 0; // the number the double answered with
    };

    explicit NotificationServiceDouble(QObject *parent = nullptr);
    ~NotificationServiceDouble() override;

    // Takes the service name on the connection's bus; false when it is taken or the bus is gone.
    bool registerOn(const QDBusConnection &connection);
    void unregister();

    const QList<Notification> &received() const { return m_received; }
    void clear() { m_received.clear(); }

    // The reports a desktop sends about a notification it shows.
    void sendNotificationClosed(uint id, uint reason);
    void sendActionInvoked(uint id, const QString &actionKey);

    // Called by the bus adaptor.
    uint notify(const Notification &notification);

Q_SIGNALS:
    void notificationReceived(const NotificationServiceDouble::Notification &notification);

private:
    QDBusConnection m_connection;
    bool m_registered = false;
    QList<Notification> m_received;
    uint m_lastId = 0;
};
