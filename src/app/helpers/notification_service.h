#pragma once

#include "app/core/rx.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <memory>

#include "platform/desktop_notifier.h"

// The four reports of the desktop about a notification it shows. None of them leads anywhere:
// clicking a notification brings no screen forward.
class NotificationController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void onActionReceivedMethod(const QString &id, const QString &actionKey);
    void onDismissActionReceivedMethod(const QString &id);
    void onNotificationCreatedMethod(const QString &id);
    void onNotificationDisplayedMethod(const QString &id);
};

// Notifications on the user's desktop, outside the application window, for what the server
// pushes (the "newNotification" live event). Start-up registers the service and starts init()
// without waiting; a desktop without a notification service only means that nothing is shown.
class NotificationService : public QObject
{
    Q_OBJECT
public:
    // One notification handed to the desktop during this run.
    struct Shown
    {
        QString title;
        QString body;
        QDateTime at;
        bool operator==(const Shown &) const = default;
    };

    // The identifier of every notification the application shows.
    static constexpr QStringView notificationId = u"Orvane";

    // `notifier` defaults to the desktop's (D-Bus) notification service.
    explicit NotificationService(std::unique_ptr<DesktopNotifier> notifier = {},
                                 QObject *parent = nullptr);
    ~NotificationService() override;

    // Registers the service as permanent (start-up); an existing registration is kept.
    static NotificationService *registerPermanent(std::unique_ptr<DesktopNotifier> notifier = {});
    // The registered service; a default one is registered when there is none.
    static NotificationService *instance();

    // Connects the desktop's reports to the listeners and asks whether the desktop can show
    // notifications; true when it can.
    QCoro::Task<bool> init();
    // Hands one notification to the desktop; completes when the desktop has taken it, not when
    // the user reacts. False when it was not shown.
    QCoro::Task<bool> showNotification(QString title, QString body);

    // What this run asked the desktop to show, newest first, also what a desktop without a
    // notification service could not show: the notifications page lists it.
    RxList<Shown> shown;

    DesktopNotifier *notifier() const { return m_notifier.get(); }
    NotificationController *listeners() const { return m_listeners; }

private:
    std::unique_ptr<DesktopNotifier> m_notifier;
    NotificationController *m_listeners;
    bool m_listening = false;
};
