#include "app/data/api/services/settings_services.h"

#include "app/core/toast_center.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;
using api::failureToast;
using api::FailureToast;

namespace {

const QString customFieldPath = u"settings/custom-field/"_s;
const QString voucherSeriesPath = u"settings/voucherSeries/"_s;

// Granted when "success" is true; otherwise `failure` is shown (a failed call first as itself).
ApiReq::Result grantedWrite(ApiReq::Result reply, const QString &method, const QString &failure)
{
    if (reply && service_reply::isSuccess(*reply))
        return reply;
    if (!reply)
        failureToast(reply.error());
    api::Result<boost::json::object> failed =
        reply ? api::Result<boost::json::object>(service_reply::refusal(method, *reply)) : reply;
    failureToast(failed.error(), FailureToast::text(failure));
    return failed;
}

// A series is saved only when the server says so: its "response" is shown as a success then,
// and as the error otherwise (a refusal comes with status 200).
ApiReq::Result voucherSeriesSaved(ApiReq::Result reply, const QString &method,
                                  const QString &success, const QString &failure)
{
    if (!reply) {
        failureToast(reply.error());
        return reply;
    }
    if (service_reply::isSuccess(*reply)) {
        snackbarV2(AlertType::success, service_reply::response(*reply).value_or(success));
        return reply;
    }
    const api::Error refused = service_reply::refusal(method, *reply);
    failureToast(refused, FailureToast::text(refused.response.value_or(failure)));
    return refused;
}

// "data" read as a settings record when the server granted the save ("success": true; a reply
// without it is no grant, or the screen would take a save for done that the server never made).
// A reply that refuses or holds no record is told with the server's "response", or `failure`.
template<typename R>
api::Result<R> settingsRecord(const ApiReq::Result &reply, const QString &what,
                              const QString &failure)
{
    if (!reply)
        return reply.error();
    std::optional<R> record;
    if (service_reply::isSuccess(*reply) && reply->contains("data"))
        record = service_reply::readRecord<R>(*reply, what);
    if (record)
        return std::move(*record);
    // The server's own words only for a refusal it meant ("success": false); any other reply
    // may say "Updated" and must not be shown as the reason of a failure.
    api::Error refused = service_reply::refusal(u"PATCH"_s, *reply);
    const bool meantRefusal = !service_reply::isNotFalse(*reply);
    if (!meantRefusal)
        refused.detail = what + u": the reply grants no save or holds no readable record"_s;
    failureToast(refused,
                 FailureToast::text(meantRefusal ? refused.response.value_or(failure) : failure));
    return refused;
}

} // namespace

QCoro::Task<api::Result<QList<CustomFieldWidgetModel>>>
SettingsServices::getAllCustomField(QString ref)
{
    api::Query query;
    query.append({u"ref"_s, ref});
    co_return failureToast(
        co_await api::list<CustomFieldWidgetModel>(customFieldPath + u"get"_s, query));
}

QCoro::Task<ApiReq::Result> SettingsServices::addCustomField(QString ref, QByteArray body)
{
    ApiReq::Result reply = co_await ApiReq::post(
        customFieldPath + u"create/"_s + UrlEncode::component(ref), std::move(body));
    co_return grantedWrite(std::move(reply), u"POST"_s, u"Custom Field Adding Failed"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::updateCustomField(QString id, QByteArray body)
{
    ApiReq::Result reply = co_await ApiReq::patch(
        customFieldPath + u"update/"_s + UrlEncode::component(id), std::move(body));
    co_return grantedWrite(std::move(reply), u"PATCH"_s, u"Custom Field Updating Failed"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::deleteCustomField(QString id)
{
    ApiReq::Result reply = co_await ApiReq::del(
        customFieldPath + u"delete/"_s + UrlEncode::component(id), QByteArrayLiteral("{}"));
    co_return grantedWrite(std::move(reply), u"DELETE"_s, u"Custom Field Deleting Failed"_s);
}

QCoro::Task<api::Result<BusinessSettings>> SettingsServices::updateBusinessSettings(QByteArray body)
{
    const QString failure = u"Business Settings Update Failed"_s;
    const ApiReq::Result reply = failureToast(
        co_await ApiReq::patch(u"settings/business-settings/update"_s, std::move(body)));
    if (!reply) {
        failureToast(reply.error(), FailureToast::text(failure));
        co_return reply.error();
    }
    co_return settingsRecord<BusinessSettings>(reply, u"Business settings"_s, failure);
}

QCoro::Task<api::Result<UserSettingsModel>> SettingsServices::updateUserSettings(QByteArray body)
{
    const QString failure = u"User Settings Update Failed"_s;
    const ApiReq::Result reply =
        failureToast(co_await ApiReq::patch(u"settings/user-settings/update"_s, std::move(body)));
    if (!reply) {
        failureToast(reply.error(), FailureToast::text(failure));
        co_return reply.error();
    }
    co_return settingsRecord<UserSettingsModel>(reply, u"User settings"_s, failure);
}

QCoro::Task<api::Result<QList<VoucherSeriesModel>>> SettingsServices::getVoucherSeries()
{
    api::Query query;
    query.append({u"location"_s, api::selectedLocationId()});
    co_return failureToast(
        co_await api::list<VoucherSeriesModel>(voucherSeriesPath + u"get/all"_s, query));
}

QCoro::Task<ApiReq::Result> SettingsServices::createVoucherSeries(QByteArray body)
{
    ApiReq::Result reply = co_await ApiReq::post(voucherSeriesPath + u"create"_s, std::move(body));
    co_return voucherSeriesSaved(std::move(reply), u"POST"_s,
                                 u"Voucher Series Creating Successful"_s,
                                 u"Voucher Series Creating Failed"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::updateVoucherSeries(QByteArray body, QString id)
{
    ApiReq::Result reply = co_await ApiReq::patch(
        voucherSeriesPath + u"update/"_s + UrlEncode::component(id), std::move(body));
    co_return voucherSeriesSaved(std::move(reply), u"PATCH"_s,
                                 u"Voucher Series Updating Successful"_s,
                                 u"Voucher Series Updating Failed"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::applyDefualtVoucherSeries(QString id)
{
    ApiReq::Result reply = co_await ApiReq::post(
        voucherSeriesPath + u"default/"_s + UrlEncode::component(id), QByteArray());
    co_return voucherSeriesSaved(std::move(reply), u"POST"_s,
                                 u"Voucher Series Updating Successful"_s,
                                 u"Voucher Series Updating Failed"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::getPlaygroudData(QList<QPair<QString, QString>> query)
{
    const ApiReq::Result reply = failureToast(
        co_await ApiReq::get(UrlEncode::withQuery(u"settings/playground/get"_s, query)));
    if (!reply)
        co_return reply;
    if (!service_reply::isNotFalse(*reply))
        co_return service_reply::refusal(u"GET"_s, *reply);
    std::optional<boost::json::object> data = service_reply::dataObject(*reply);
    if (!data) {
        co_return api::Error{api::ErrorKind::unreadable, 200, u"GET"_s, std::nullopt,
                             u"settings/playground/get: the reply has no \"data\" object"_s};
    }
    co_return std::move(*data);
}
