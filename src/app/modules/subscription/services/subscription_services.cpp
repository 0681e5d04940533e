#include "app/modules/subscription/services/subscription_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

// The reply when it says "success": true; any other reply is the server's refusal.
ApiReq::Result grantedReply(ApiReq::Result reply, const QString &method)
{
    if (reply && !service_reply::isSuccess(*reply))
        return service_reply::refusal(method, *reply);
    return reply;
}

// A list is read only from a granted reply that carries a "data" list.
template<typename R>
api::Result<QList<R>> readSuccessList(const ApiReq::Result &reply, const QString &what)
{
    if (!reply)
        return reply.error();
    std::optional<QList<R>> list = service_reply::readList<R>(*reply, what);
    if (!list) {
        return api::Error{api::ErrorKind::unreadable, 200, u"GET"_s, std::nullopt,
                          what + u": the reply's data is not a readable list"_s};
    }
    return std::move(*list);
}

} // namespace

QCoro::Task<api::Result<QList<BusinessModel>>> SubscriptionServices::getAllBusinesses()
{
    const ApiReq::Result reply =
        grantedReply(co_await ApiReq::get(u"business/app/all"_s), u"GET"_s);
    co_return readSuccessList<BusinessModel>(reply, u"Businesses"_s);
}

QCoro::Task<api::Result<QList<UserDeviceModel>>> SubscriptionServices::getUserDevices()
{
    const ApiReq::Result reply = grantedReply(co_await ApiReq::get(u"app/devices"_s), u"GET"_s);
    co_return readSuccessList<UserDeviceModel>(reply, u"User devices"_s);
}

// The id is one path segment whatever it holds.
QCoro::Task<api::Result<boost::json::object>> SubscriptionServices::blockUserDevices(QString id)
{
    ApiReq::Result reply = grantedReply(
        co_await ApiReq::get(u"app/devices/block/"_s + UrlEncode::component(id)), u"GET"_s);
    co_return reply;
}

QCoro::Task<api::Result<boost::json::object>> SubscriptionServices::unBlockUserDevices(QString id)
{
    ApiReq::Result reply = grantedReply(
        co_await ApiReq::get(u"app/devices/unblock/"_s + UrlEncode::component(id)), u"GET"_s);
    co_return reply;
}

QCoro::Task<api::Result<boost::json::object>> SubscriptionServices::deleteUserDevice(QString id)
{
    ApiReq::Result reply = grantedReply(
        co_await ApiReq::del(u"app/devices/delete/"_s + UrlEncode::component(id), QByteArray()),
        u"DELETE"_s);
    co_return reply;
}
