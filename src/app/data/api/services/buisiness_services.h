#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/location_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>
#include <boost/json/object.hpp>

#include <optional>

// The business's locations and its own data. Bodies are JSON text.
class BuisinessServices
{
public:
    static QCoro::Task<api::Result<QList<LocationModel>>> getLocations();
    static QCoro::Task<bool> updateLocation(QByteArray body);
    // Multipart: the body in the form field "data", the file (when `filePath` is not empty)
    // under "theFile".
    static QCoro::Task<bool> updateBusinessData(QString body, QString filePath);
    // Registers a new business for the signed-in user; the reply's "data" ("businessId",
    // "isPlayground"), or nothing once the failure has been shown.
    static QCoro::Task<std::optional<boost::json::object>> registerBusiness(QByteArray body);
};
