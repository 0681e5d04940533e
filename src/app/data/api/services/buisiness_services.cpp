#include "app/data/api/services/buisiness_services.h"

#include "app/core/toast_center.h"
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
QCoro::Task<bool> BuisinessServices::updateLocation(QByteArray body)
{
    const QString failure = u"Location Update Failed"_s;
    const ApiReq::Result reply = co_await ApiReq::patch(u"location"_s, std::move(body));
    if (!reply) {
        failureToast(reply.error());
        failureToast(reply.error(), FailureToast::text(failure));
        co_return false;
    }
    if (!service_reply::isNotFalse(*reply)) {
        snackbarV2(AlertType::error, service_reply::response(*reply).value_or(failure));
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> BuisinessServices::updateBusinessData(QString body, QString filePath)
{
    const ApiReq::Result reply = failureToast(co_await ApiReq::postFormData(
        u"business/self-update"_s, u"theFile"_s, std::move(filePath), std::move(body), u"PATCH"_s));
    if (!reply)
        co_return false;
    if (!service_reply::isNotFalse(*reply)) {
        snackbarV2(AlertType::error, u"Update Failed"_s);
        co_return false;
    }
    co_return true;
}

// A failed call is shown, then the registration's own word. A reply without a "data" object
// is no registration either, and the page says so.
QCoro::Task<std::optional<boost::json::object>> BuisinessServices::registerBusiness(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(u"app/register"_s, std::move(body));
    if (!reply) {
        failureToast(reply.error());
        failureToast(reply.error(), FailureToast::text(u"Registration Failed, Please Try Again"_s));
        co_return std::nullopt;
    }
    co_return service_reply::dataObject(*reply);
}
