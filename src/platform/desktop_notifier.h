#pragma once

#include <QObject>
#include <QString>

#include <QCoroTask>

// Notifications on the user's desktop, outside the application window.
//
// A notification is named by an identifier of the caller's choosing; showing another one under
// the same identifier replaces it on the desktop where the desktop allows.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the desktop has a notification service that answers.
    virtual QCoro::Task<bool> isAvailable() = 0;
    // Shows one notification with a title and a body, no buttons, on the desktop's default
    // duration and sound. Completes when the desktop has taken it (not when the user reacts);
    // false when there is no service to take it.
    virtual QCoro::Task<bool> show(QString id, QString title, QString body) = 0;

Q_SIGNALS:
    // The four things the desktop reports back about a shown notification.
    void notificationCreated(const QString &id);
    void notificationDisplayed(const QString &id);
    void actionInvoked(const QString &id, const QString &actionKey);
    void notificationDismissed(const QString &id);
};
