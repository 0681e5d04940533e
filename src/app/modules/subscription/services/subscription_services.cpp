#include "app/modules/subscription/services/subscription_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;
using api::failureToast;

namespace {

// A list is read only from a reply that says "success": true and carries a "data" list.
template<typename R>
std::optional<QList<R>> readSuccessList(const ApiReq::Result &reply,
                                        QList<R> (*reader)(std::string_view), const QString &what)
{
    if (!reply) {
        failureToast(reply.error());
        return std::nullopt;
    }
    if (!service_reply::isSuccess(*reply))
        return std::nullopt;
    const boost::json::value *data = reply->if_contains("data");
    if (!data || !data->is_array())
        return std::nullopt;
    return service_reply::readList(*reply, reader, what);
}

bool succeeded(const ApiReq::Result &reply)
{
    if (!reply)
        failureToast(reply.error());
    return reply && service_reply::isSuccess(*reply);
}

} // namespace

QCoro::Task<std::optional<QList<BusinessModel>>> SubscriptionServices::getAllBusinesses()
{
    const ApiReq::Result reply = co_await ApiReq::get(u"business/app/all"_s);
    std::optional<QList<BusinessModel>> list =
        readSuccessList(reply, &businessModelsFromJson, u"Businesses"_s);
    if (!list)
        snackbarV2(AlertType::error, u"Business Fetching Failed"_s);
    co_return list;
}

QCoro::Task<std::optional<QList<UserDeviceModel>>> SubscriptionServices::getUserDevices()
{
    const ApiReq::Result reply = co_await ApiReq::get(u"app/devices"_s);
    std::optional<QList<UserDeviceModel>> list =
        readSuccessList(reply, &userDeviceModelsFromJson, u"User devices"_s);
    if (!list)
        snackbarV2(AlertType::error, u"Devices Fetching Failed"_s);
    co_return list;
}

// The id is one path segment whatever it holds.
QCoro::Task<bool> SubscriptionServices::blockUserDevices(QString id)
{
    const ApiReq::Result reply =
        co_await ApiReq::get(u"app/devices/block/"_s + UrlEncode::component(id));
    const bool ok = succeeded(reply);
    if (!ok)
        snackbarV2(AlertType::error, u"Devices Blocking Failed"_s);
    co_return ok;
}

QCoro::Task<bool> SubscriptionServices::unBlockUserDevices(QString id)
{
    const ApiReq::Result reply =
        co_await ApiReq::get(u"app/devices/unblock/"_s + UrlEncode::component(id));
    const bool ok = succeeded(reply);
    if (!ok)
        snackbarV2(AlertType::error, u"Devices UnBlocking Failed"_s);
    co_return ok;
}

QCoro::Task<bool> SubscriptionServices::deleteUserDevice(QString id)
{
    const ApiReq::Result reply =
        co_await ApiReq::del(u"app/devices/delete/"_s + UrlEncode::component(id), QByteArray());
    const bool ok = succeeded(reply);
    if (!ok)
        snackbarV2(AlertType::error, u"Devices Deletion Failed"_s);
    co_return ok;
}
