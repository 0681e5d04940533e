#pragma once

#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QHash>

#include <optional>

// Desktop notifications through the freedesktop.org notification service on the session bus
// (every Linux desktop has one: GNOME Shell, Plasma, dunst, mako...).
//
// Where no service is running nothing breaks: show() returns false and the first failure after
// a success (or the first ever) is logged, so an unattended machine does not fill the log.
class DBusDesktopNotifier : public DesktopNotifier
{
    Q_OBJECT
public:
    // The name under which the notifications are shown.
    static constexpr QStringView applicationName = u"Orvane";

    explicit DBusDesktopNotifier(QObject *parent = nullptr);
    // Tests pass a connection to a private bus.
    explicit DBusDesktopNotifier(const QDBusConnection &connection, QObject *parent = nullptr);

    QCoro::Task<bool> isAvailable() override;
    QCoro::Task<bool> show(QString id, QString title, QString body) override;

private Q_SLOTS:
    void onActionInvoked(uint serverId, const QString &actionKey);
    void onNotificationClosed(uint serverId, uint reason);

private:
    std::optional<QString> idOf(uint serverId) const;

    QDBusConnection m_connection;
    // The service's number for the notification shown last under each identifier.
    QHash<QString, uint> m_serverIds;
    bool m_failureLogged = false;
};
