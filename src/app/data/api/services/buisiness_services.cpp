#include "app/data/api/services/buisiness_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QList<LocationModel>>> BuisinessServices::getLocations()
{
    const ApiReq::Result reply = co_await ApiReq::get(u"location"_s);
    co_return service_reply::readList(reply, &locationModelsFromJson, u"Locations"_s);
}

// A refusal ("success": false) arrives with status 200; it is a failure, not a saved location.
QCoro::Task<bool> BuisinessServices::updateLocation(QByteArray body)
{
    const QString failure = u"Location Update Failed"_s;
    const ApiReq::Result reply = co_await ApiReq::patch(u"location"_s, std::move(body));
    if (!reply) {
        snackbarV2(AlertType::error, failure);
        co_return false;
    }
    if (!service_reply::isNotFalse(*reply)) {
        snackbarV2(AlertType::error, service_reply::response(*reply).value_or(failure));
        co_return false;
    }
    co_return true;
}

// Without a reply the REST client has told the user already, so nothing more is shown.
QCoro::Task<bool> BuisinessServices::updateBusinessData(QString body, QString filePath)
{
    const ApiReq::Result reply = co_await ApiReq::postFormData(
        u"business/self-update"_s, u"theFile"_s, std::move(filePath), std::move(body), u"PATCH"_s);
    if (!reply)
        co_return false;
    if (!service_reply::isNotFalse(*reply)) {
        snackbarV2(AlertType::error, u"Update Failed"_s);
        co_return false;
    }
    co_return true;
}

// The REST client has reported a transport or HTTP failure already; this adds the registration's
// own word. A reply without a "data" object is no registration either, and the page says so.
QCoro::Task<std::optional<boost::json::object>> BuisinessServices::registerBusiness(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(u"app/register"_s, std::move(body));
    if (!reply) {
        snackbarV2(AlertType::error, u"Registration Failed, Please Try Again"_s);
        co_return std::nullopt;
    }
    co_return service_reply::dataObject(*reply);
}
