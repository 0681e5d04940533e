#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/location_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>
#include <boost/json/object.hpp>

// The business's locations and its own data. Bodies are JSON text. Failures are shown here and
// come back as the result's error; a write gives the reply object once the server granted it.
class BuisinessServices
{
public:
    static QCoro::Task<api::Result<QList<LocationModel>>> getLocations();
    static QCoro::Task<api::Result<boost::json::object>> updateLocation(QByteArray body);
    // Multipart: the body in the form field "data", the file (when `filePath` is not empty)
    // under "theFile".
    static QCoro::Task<api::Result<boost::json::object>> updateBusinessData(QString body,
                                                                            QString filePath);
    // Registers a new business for the signed-in user; the reply's "data" ("businessId",
    // "isPlayground"). A failed call is shown; a reply without a "data" object is an unreadable
    // result the page words itself.
    static QCoro::Task<api::Result<boost::json::object>> registerBusiness(QByteArray body);
};
