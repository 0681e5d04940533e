#include "app/data/api/services/settings_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/session_location.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

const QString customFieldPath = u"settings/custom-field/"_s;
const QString voucherSeriesPath = u"settings/voucherSeries/"_s;

// Granted when "success" is true; any other reply is a refusal (service_reply::isRefusal).
ApiReq::Result grantedWrite(ApiReq::Result reply, const QString &method)
{
    if (reply && !service_reply::isSuccess(*reply))
        return service_reply::refusal(method, *reply);
    return reply;
}

// "data" read as a settings record when the server granted the save ("success": true; a reply
// without it is no grant, or the screen would take a save for done that the server never made).
// A reply that refuses or holds no record is a refusal, carrying the server's "response" only
// when the server meant to refuse ("success": false).
template<typename R>
api::Result<R> settingsRecord(const ApiReq::Result &reply, const QString &what)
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
    if (service_reply::isNotFalse(*reply)) {
        refused.response.reset();
        refused.detail = what + u": the reply grants no save or holds no readable record"_s;
    }
    return refused;
}

} // namespace

QCoro::Task<api::Result<QList<CustomFieldWidgetModel>>>
SettingsServices::getAllCustomField(QString ref)
{
    api::Query query;
    query.append({u"ref"_s, ref});
    co_return co_await api::list<CustomFieldWidgetModel>(customFieldPath + u"get"_s, query);
}

QCoro::Task<ApiReq::Result> SettingsServices::addCustomField(QString ref, QByteArray body)
{
    ApiReq::Result reply = co_await ApiReq::post(
        customFieldPath + u"create/"_s + UrlEncode::component(ref), std::move(body));
    co_return grantedWrite(std::move(reply), u"POST"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::updateCustomField(QString id, QByteArray body)
{
    ApiReq::Result reply = co_await ApiReq::patch(
        customFieldPath + u"update/"_s + UrlEncode::component(id), std::move(body));
    co_return grantedWrite(std::move(reply), u"PATCH"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::deleteCustomField(QString id)
{
    ApiReq::Result reply = co_await ApiReq::del(
        customFieldPath + u"delete/"_s + UrlEncode::component(id), QByteArrayLiteral("{}"));
    co_return grantedWrite(std::move(reply), u"DELETE"_s);
}

QCoro::Task<api::Result<BusinessSettings>> SettingsServices::updateBusinessSettings(QByteArray body)
{
    const ApiReq::Result reply =
        co_await ApiReq::patch(u"settings/business-settings/update"_s, std::move(body));
    co_return settingsRecord<BusinessSettings>(reply, u"Business settings"_s);
}

QCoro::Task<api::Result<UserSettingsModel>> SettingsServices::updateUserSettings(QByteArray body)
{
    const ApiReq::Result reply =
        co_await ApiReq::patch(u"settings/user-settings/update"_s, std::move(body));
    co_return settingsRecord<UserSettingsModel>(reply, u"User settings"_s);
}

QCoro::Task<api::Result<QList<VoucherSeriesModel>>> SettingsServices::getVoucherSeries()
{
    api::Query query;
    query.append({u"location"_s, api::selectedLocationId()});
    co_return co_await api::list<VoucherSeriesModel>(voucherSeriesPath + u"get/all"_s, query);
}

QCoro::Task<ApiReq::Result> SettingsServices::createVoucherSeries(QByteArray body)
{
    ApiReq::Result reply = co_await ApiReq::post(voucherSeriesPath + u"create"_s, std::move(body));
    co_return grantedWrite(std::move(reply), u"POST"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::updateVoucherSeries(QByteArray body, QString id)
{
    ApiReq::Result reply = co_await ApiReq::patch(
        voucherSeriesPath + u"update/"_s + UrlEncode::component(id), std::move(body));
    co_return grantedWrite(std::move(reply), u"PATCH"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::applyDefualtVoucherSeries(QString id)
{
    ApiReq::Result reply = co_await ApiReq::post(
        voucherSeriesPath + u"default/"_s + UrlEncode::component(id), QByteArray());
    co_return grantedWrite(std::move(reply), u"POST"_s);
}

QCoro::Task<ApiReq::Result> SettingsServices::getPlaygroudData(QList<QPair<QString, QString>> query)
{
    const ApiReq::Result reply =
        co_await ApiReq::get(UrlEncode::withQuery(u"settings/playground/get"_s, query));
    if (!reply)
        co_return reply;
    if (!service_reply::isNotFalse(*reply))
        co_return service_reply::refusal(u"GET"_s, *reply);
    std::optional<boost::json::object> data = service_reply::dataObject(*reply);
    if (!data) {
        // An answer without a playground in it grants nothing to switch to.
        api::Error refused = service_reply::refusal(u"GET"_s, *reply);
        refused.detail = u"settings/playground/get: the reply has no \"data\" object"_s;
        co_return refused;
    }
    co_return std::move(*data);
}
