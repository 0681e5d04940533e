#include "app/data/api/services/booking_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

bool bookingSaved(const boost::json::object &reply)
{
    return service_reply::isSuccess(reply);
}

} // namespace

QCoro::Task<api::Result<bool>> BookingServices::createBoooking(QByteArray body)
{
    co_return co_await api::call<bool>(u"POST"_s, u"booking/create"_s, std::move(body),
                                       &bookingSaved);
}

QCoro::Task<api::Result<bool>> BookingServices::updateBoooking(QByteArray body, QString id)
{
    co_return co_await api::call<bool>(u"PATCH"_s, u"booking/update/"_s + UrlEncode::component(id),
                                       std::move(body), &bookingSaved);
}

QCoro::Task<api::Result<api::Page<BookingModel>>> BookingServices::getBoookings(api::Query query)
{
    co_return co_await api::page<BookingModel>(u"booking/get/all"_s, std::move(query));
}
