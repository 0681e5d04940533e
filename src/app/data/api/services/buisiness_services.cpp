#include "app/data/api/services/buisiness_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<QList<LocationModel>>> BuisinessServices::getLocations()
{
    co_return co_await api::list<LocationModel>(u"location"_s);
}

// A refusal ("success": false) arrives with status 200; it is a failure, not a saved location.
QCoro::Task<ApiReq::Result> BuisinessServices::updateLocation(QByteArray body)
{
    ApiReq::Result reply = co_await ApiReq::patch(u"location"_s, std::move(body));
    if (reply && !service_reply::isNotFalse(*reply))
        co_return service_reply::refusal(u"PATCH"_s, *reply);
    co_return reply;
}

// Saved only when the server says so ("success": true): a reply without the grant is no save.
QCoro::Task<ApiReq::Result> BuisinessServices::updateBusinessData(QString body, QString filePath)
{
    ApiReq::Result reply = co_await ApiReq::postFormData(
        u"business/self-update"_s, u"theFile"_s, std::move(filePath), std::move(body), u"PATCH"_s);
    if (reply && !service_reply::isSuccess(*reply))
        co_return service_reply::refusal(u"PATCH"_s, *reply);
    co_return reply;
}

namespace {

const QString noRegistrationData = u"app/register: the reply has no \"data\" object"_s;

} // namespace

bool BuisinessServices::lacksRegistrationData(const api::Error &error)
{
    return error.kind == api::ErrorKind::unreadable && error.detail == noRegistrationData;
}

QCoro::Task<ApiReq::Result> BuisinessServices::registerBusiness(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(u"app/register"_s, std::move(body));
    if (!reply)
        co_return reply;
    std::optional<boost::json::object> data = service_reply::dataObject(*reply);
    if (!data)
        co_return api::Error{api::ErrorKind::unreadable, 200, u"POST"_s, std::nullopt,
                             noRegistrationData};
    co_return std::move(*data);
}
