#include "app/data/api/services/buisiness_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;
using api::failureToast;
using api::FailureToast;

QCoro::Task<api::Result<QList<LocationModel>>> BuisinessServices::getLocations()
{
    co_return failureToast(co_await api::list<LocationModel>(u"location"_s));
}

// A refusal ("success": false) arrives with status 200; it is a failure, not a saved location.
QCoro::Task<ApiReq::Result> BuisinessServices::updateLocation(QByteArray body)
{
    const QString failure = u"Location Update Failed"_s;
    ApiReq::Result reply = co_await ApiReq::patch(u"location"_s, std::move(body));
    if (!reply) {
        failureToast(reply.error());
        failureToast(reply.error(), FailureToast::text(failure));
        co_return reply;
    }
    if (!service_reply::isNotFalse(*reply)) {
        const api::Error refused = service_reply::refusal(u"PATCH"_s, *reply);
        failureToast(refused, FailureToast::text(refused.response.value_or(failure)));
        co_return refused;
    }
    co_return reply;
}

// Saved only when the server says so ("success": true): a reply without the grant is no save.
QCoro::Task<ApiReq::Result> BuisinessServices::updateBusinessData(QString body, QString filePath)
{
    ApiReq::Result reply = failureToast(co_await ApiReq::postFormData(
        u"business/self-update"_s, u"theFile"_s, std::move(filePath), std::move(body), u"PATCH"_s));
    if (reply && !service_reply::isSuccess(*reply)) {
        const api::Error refused = service_reply::refusal(u"PATCH"_s, *reply);
        failureToast(refused, FailureToast::text(u"Update Failed"_s));
        co_return refused;
    }
    co_return reply;
}

// A failed call is shown, then the registration's own word.
QCoro::Task<ApiReq::Result> BuisinessServices::registerBusiness(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(u"app/register"_s, std::move(body));
    if (!reply) {
        failureToast(reply.error());
        failureToast(reply.error(), FailureToast::text(u"Registration Failed, Please Try Again"_s));
        co_return reply;
    }
    std::optional<boost::json::object> data = service_reply::dataObject(*reply);
    if (!data) {
        co_return api::Error{api::ErrorKind::unreadable, 200, u"POST"_s, std::nullopt,
                             u"app/register: the reply has no \"data\" object"_s};
    }
    co_return std::move(*data);
}
