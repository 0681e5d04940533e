#pragma once

#include <QObject>

// The route's controller; the page reads the notification service itself and keeps no state.
class NotificationsController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
