#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/business_model.h"
#include "app/modules/subscription/models/user_device_model.h"

#include <QList>
#include <QString>

#include <QCoroTask>
#include <boost/json/object.hpp>

// The business page's server calls: the user's businesses and the login devices of the
// business. Every failure is shown here (a failed call as itself, then "... Failed") and comes
// back as the result's error; a reply that does not say "success": true is refused.
//
// The device actions change state on the server, so each is sent exactly once: no retry and no
// cached answer, whatever the reply.
class SubscriptionServices
{
public:
    static QCoro::Task<api::Result<QList<BusinessModel>>> getAllBusinesses();
    static QCoro::Task<api::Result<QList<UserDeviceModel>>> getUserDevices();
    // The reply object when the server granted the action.
    static QCoro::Task<api::Result<boost::json::object>> blockUserDevices(QString id);
    static QCoro::Task<api::Result<boost::json::object>> unBlockUserDevices(QString id);
    static QCoro::Task<api::Result<boost::json::object>> deleteUserDevice(QString id);
};
