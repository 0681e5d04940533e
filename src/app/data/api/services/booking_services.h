#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/paged.h"
#include "app/data/models/booking_model.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// Service bookings. A failure is returned untold: the list or the entry over the call shows the
// client's text, once. A write is true only when the server says "success": true.
class BookingServices
{
public:
    // The booking as its record writes it.
    static QCoro::Task<api::Result<bool>> createBoooking(QByteArray body);
    static QCoro::Task<api::Result<bool>> updateBoooking(QByteArray body, QString id);
    // One page of bookings ("pageNo=0&limit=25").
    static QCoro::Task<api::Result<api::Page<BookingModel>>> getBoookings(api::Query query);
};
