#include "app/data/api/services/admin_services.h"

#include "app/core/toast_center.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;
using api::failureToast;
using api::FailureToast;

namespace {

// A user write is done only when the server says so: a refusal ("success": false, such as a
// mobile number already in use) comes with status 200 and must not pass for a saved user.
bool acceptedUserWrite(const ApiReq::Result &reply, const QString &failure)
{
    if (!reply) {
        failureToast(reply.error());
        return false;
    }
    if (service_reply::isNotFalse(*reply))
        return true;
    snackbarV2(AlertType::error, service_reply::response(*reply).value_or(failure));
    return false;
}

// True when "success" is true. A call that failed is shown, then `failure` when there is one.
bool succeeded(const ApiReq::Result &reply, const std::optional<QString> &failure)
{
    if (reply)
        return service_reply::isSuccess(*reply);
    failureToast(reply.error());
    if (failure)
        failureToast(reply.error(), FailureToast::text(*failure));
    return false;
}

} // namespace

QCoro::Task<api::Result<QList<CurrencyModel>>> AdminServices::getAllCurrencies()
{
    co_return failureToast(co_await api::list<CurrencyModel>(u"currency/all"_s));
}

QCoro::Task<api::Result<QList<UserRoleModel>>> AdminServices::getAllUserRoles()
{
    co_return failureToast(co_await api::list<UserRoleModel>(u"user-role/all"_s));
}

QCoro::Task<api::Result<QList<UserModel>>> AdminServices::getAllUsers()
{
    co_return failureToast(co_await api::list<UserModel>(u"user"_s));
}

QCoro::Task<bool> AdminServices::createUserRole(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(u"user-role/create"_s, std::move(body));
    co_return succeeded(reply, u"User Role Creation Failed"_s);
}

QCoro::Task<bool> AdminServices::updateUserRole(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::patch(u"user-role/update"_s, std::move(body));
    co_return succeeded(reply, u"User Role Update Failed"_s);
}

QCoro::Task<bool> AdminServices::deleteUserRole(QString id)
{
    const ApiReq::Result reply =
        co_await ApiReq::del(u"user-role/delete/"_s + UrlEncode::component(id), QByteArray());
    co_return succeeded(reply, std::nullopt);
}

QCoro::Task<bool> AdminServices::postUser(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(u"user"_s, std::move(body));
    co_return acceptedUserWrite(reply, u"User Creation Failed"_s);
}

QCoro::Task<bool> AdminServices::updateUser(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::patch(u"user"_s, std::move(body));
    co_return acceptedUserWrite(reply, u"User Update Failed"_s);
}
