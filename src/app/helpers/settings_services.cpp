#include "app/helpers/settings_services.h"

#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;
using api::failureToast;
using api::FailureToast;

namespace {

const QString customFieldPath = u"settings/custom-field/"_s;
const QString voucherSeriesPath = u"settings/voucherSeries/"_s;

// True when "success" is true; otherwise the failure is shown (a failed call first as itself).
bool succeeded(const ApiReq::Result &reply, const QString &failure)
{
    if (reply && service_reply::isSuccess(*reply))
        return true;
    if (!reply)
        failureToast(reply.error());
    snackbarV2(AlertType::error, failure);
    return false;
}

// A series is saved only when the server says so: its "response" is shown as a success then,
// and as the error otherwise (a refusal comes with status 200).
bool voucherSeriesSaved(const ApiReq::Result &reply, const QString &success, const QString &failure)
{
    if (!reply) {
        failureToast(reply.error());
        return false;
    }
    if (service_reply::isSuccess(*reply)) {
        snackbarV2(AlertType::success, service_reply::response(*reply).value_or(success));
        return true;
    }
    snackbarV2(AlertType::error, service_reply::response(*reply).value_or(failure));
    return false;
}

// "data" read as a settings record when it is there and "success" is not false.
template<typename R>
std::optional<R> settingsRecord(const ApiReq::Result &reply, const QString &what)
{
    if (!reply || !reply->contains("data") || !service_reply::isNotFalse(*reply))
        return std::nullopt;
    return service_reply::readRecord<R>(*reply, what);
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

QCoro::Task<bool> SettingsServices::addCustomField(QString ref, QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(
        customFieldPath + u"create/"_s + UrlEncode::component(ref), std::move(body));
    co_return succeeded(reply, u"Custom Field Adding Failed"_s);
}

QCoro::Task<bool> SettingsServices::updateCustomField(QString id, QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::patch(
        customFieldPath + u"update/"_s + UrlEncode::component(id), std::move(body));
    co_return succeeded(reply, u"Custom Field Updating Failed"_s);
}

QCoro::Task<bool> SettingsServices::deleteCustomField(QString id)
{
    const ApiReq::Result reply = co_await ApiReq::del(
        customFieldPath + u"delete/"_s + UrlEncode::component(id), QByteArrayLiteral("{}"));
    co_return succeeded(reply, u"Custom Field Deleting Failed"_s);
}

QCoro::Task<std::optional<BusinessSettings>>
SettingsServices::updateBusinessSettings(QByteArray body)
{
    const auto *session = SessionState::instance();
    if (!session || !session->handlePermissionCheck({u"Modify Settings"_s})) {
        snackbarV2(AlertType::error, u"You Are Not Authorized For This"_s);
        co_return std::nullopt;
    }
    const ApiReq::Result reply = failureToast(
        co_await ApiReq::patch(u"settings/business-settings/update"_s, std::move(body)));
    if (!reply) {
        snackbarV2(AlertType::error, u"Business Settings Update Failed"_s);
        co_return std::nullopt;
    }
    co_return settingsRecord<BusinessSettings>(reply, u"Business settings"_s);
}

QCoro::Task<std::optional<UserSettingsModel>> SettingsServices::updateUserSettings(QByteArray body)
{
    const ApiReq::Result reply =
        failureToast(co_await ApiReq::patch(u"settings/user-settings/update"_s, std::move(body)));
    if (!reply) {
        snackbarV2(AlertType::error, u"User Settings Update Failed"_s);
        co_return std::nullopt;
    }
    co_return settingsRecord<UserSettingsModel>(reply, u"User settings"_s);
}

QCoro::Task<api::Result<QList<VoucherSeriesModel>>> SettingsServices::getVoucherSeries()
{
    const auto *session = SessionState::instance();
    api::Query query;
    query.append(
        {u"location"_s, session ? session->selectedLocation().id.value_or(QString()) : QString()});
    co_return failureToast(
        co_await api::list<VoucherSeriesModel>(voucherSeriesPath + u"get/all"_s, query));
}

QCoro::Task<bool> SettingsServices::createVoucherSeries(QByteArray body)
{
    const ApiReq::Result reply =
        co_await ApiReq::post(voucherSeriesPath + u"create"_s, std::move(body));
    co_return voucherSeriesSaved(reply, u"Voucher Series Creating Successful"_s,
                                 u"Voucher Series Creating Failed"_s);
}

QCoro::Task<bool> SettingsServices::updateVoucherSeries(QByteArray body, QString id)
{
    const ApiReq::Result reply = co_await ApiReq::patch(
        voucherSeriesPath + u"update/"_s + UrlEncode::component(id), std::move(body));
    co_return voucherSeriesSaved(reply, u"Voucher Series Updating Successful"_s,
                                 u"Voucher Series Updating Failed"_s);
}

QCoro::Task<bool> SettingsServices::applyDefualtVoucherSeries(QString id)
{
    const ApiReq::Result reply = co_await ApiReq::post(
        voucherSeriesPath + u"default/"_s + UrlEncode::component(id), QByteArray());
    co_return voucherSeriesSaved(reply, u"Voucher Series Updating Successful"_s,
                                 u"Voucher Series Updating Failed"_s);
}

QCoro::Task<std::optional<boost::json::object>>
SettingsServices::getPlaygroudData(QList<QPair<QString, QString>> query)
{
    const ApiReq::Result reply = failureToast(
        co_await ApiReq::get(UrlEncode::withQuery(u"settings/playground/get"_s, query)));
    if (!reply || !service_reply::isNotFalse(*reply))
        co_return std::nullopt;
    co_return service_reply::dataObject(*reply);
}
