#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/location_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>
#include <boost/json/object.hpp>

// The business's locations and its own data. Bodies are JSON text. A failure is returned untold
// (a refusal as ErrorKind::refused): the screen over the call tells it once. A write gives the
// reply object once the server granted it.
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
    // "isPlayground"). A reply without a "data" object is an unreadable result.
    static QCoro::Task<api::Result<boost::json::object>> registerBusiness(QByteArray body);
    // Whether a registration's failure is a granted reply without the new business's data
    // (which the page words itself), not a failed call.
    static bool lacksRegistrationData(const api::Error &error);
};
