#pragma once

#include "app/data/models/location_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// The business's locations and its own data. Bodies are JSON text.
class BuisinessServices
{
public:
    static QCoro::Task<std::optional<QList<LocationModel>>> getLocations();
    static QCoro::Task<bool> updateLocation(QByteArray body);
    // Multipart: the body in the form field "data", the file (when `filePath` is not empty)
    // under "theFile".
    static QCoro::Task<bool> updateBusinessData(QString body, QString filePath);
};
