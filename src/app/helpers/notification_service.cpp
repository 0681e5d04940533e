#include "app/helpers/notification_service.h"

#include "app/core/container.h"
#include "app/utils/log.h"
#include "platform/dbus_desktop_notifier.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void NotificationController::onActionReceivedMethod(const QString &, const QString &) {}

void NotificationController::onDismissActionReceivedMethod(const QString &) {}

void NotificationController::onNotificationCreatedMethod(const QString &) {}

void NotificationController::onNotificationDisplayedMethod(const QString &) {}

NotificationService::NotificationService(std::unique_ptr<DesktopNotifier> notifier, QObject *parent)
    : QObject(parent)
    , m_notifier(notifier ? std::move(notifier) : std::make_unique<DBusDesktopNotifier>())
    , m_listeners(new NotificationController(this))
{}

NotificationService::~NotificationService() = default;

NotificationService *
NotificationService::registerPermanent(std::unique_ptr<DesktopNotifier> notifier)
{
    if (auto *service = Container::find<NotificationService>())
        return service;
    return Container::put(new NotificationService(std::move(notifier)),
                          {.tag = {}, .permanent = true});
}

NotificationService *NotificationService::instance()
{
    return registerPermanent();
}

// The freedesktop.org protocol has no permission to ask for: a desktop that runs a notification
// service shows what it is given. Without one, that is logged once and the application goes on.
QCoro::Task<bool> NotificationService::init()
{
    if (!m_listening) {
        m_listening = true;
        // In the order action received, dismissed, created, displayed.
        connect(m_notifier.get(), &DesktopNotifier::actionInvoked, m_listeners,
                &NotificationController::onActionReceivedMethod);
        connect(m_notifier.get(), &DesktopNotifier::notificationDismissed, m_listeners,
                &NotificationController::onDismissActionReceivedMethod);
        connect(m_notifier.get(), &DesktopNotifier::notificationCreated, m_listeners,
                &NotificationController::onNotificationCreatedMethod);
        connect(m_notifier.get(), &DesktopNotifier::notificationDisplayed, m_listeners,
                &NotificationController::onNotificationDisplayedMethod);
    }
    QPointer self(this);
    const bool available = co_await m_notifier->isAvailable();
    if (!self)
        co_return false;
    if (!available)
        writeLog(u"[WARNING] No desktop notification service; notifications will not be shown"_s);
    co_return available;
}

QCoro::Task<bool> NotificationService::showNotification(QString title, QString body)
{
    QPointer self(this);
    this->shown.insert(0, {title, body, QDateTime::currentDateTime()});
    const bool done = co_await m_notifier->show(notificationId.toString(), title, body);
    co_return self &&done;
}
