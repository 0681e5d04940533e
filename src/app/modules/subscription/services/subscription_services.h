#pragma once

#include "app/data/models/business_model.h"
#include "app/modules/subscription/models/user_device_model.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// The business page's server calls: the user's businesses and the login devices of the
// business. Every failure is shown here ("... Failed") and answered with nothing or false.
//
// The device actions change state on the server, so each is sent exactly once: no retry and no
// cached answer, whatever the reply.
class SubscriptionServices
{
public:
    static QCoro::Task<std::optional<QList<BusinessModel>>> getAllBusinesses();
    static QCoro::Task<std::optional<QList<UserDeviceModel>>> getUserDevices();
    static QCoro::Task<bool> blockUserDevices(QString id);
    static QCoro::Task<bool> unBlockUserDevices(QString id);
    static QCoro::Task<bool> deleteUserDevice(QString id);
};
