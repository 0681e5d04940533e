#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/business_model.h"
#include "app/modules/subscription/models/user_device_model.h"

#include <QList>
#include <QString>

#include <QCoroTask>
#include <boost/json/object.hpp>

// The business page's server calls: the user's businesses and the login devices of the
// business. A failure comes back untold as the result's error, for the page to tell once
// (subscription_failures names what failed); a reply that does not say "success": true is
// refused.
//
// The device actions change state on the server, so each is sent exactly once: no retry and no
// cached answer, whatever the reply.
namespace subscription_failures {
inline const QString businesses = QStringLiteral("Business Fetching Failed");
inline const QString devices = QStringLiteral("Devices Fetching Failed");
inline const QString blocked = QStringLiteral("Devices Blocking Failed");
inline const QString unblocked = QStringLiteral("Devices UnBlocking Failed");
inline const QString deleted = QStringLiteral("Devices Deletion Failed");
} // namespace subscription_failures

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
