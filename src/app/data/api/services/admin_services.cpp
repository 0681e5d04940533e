#include "app/data/api/services/admin_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

// A user write is done only when the server says so: a refusal ("success": false, such as a
// mobile number already in use) comes with status 200 and must not pass for a saved user.
bool acceptedUserWrite(const ApiReq::Result &reply, const QString &failure)
{
    if (!reply)
        return false;
    if (service_reply::isNotFalse(*reply))
        return true;
    snackbarV2(AlertType::error, service_reply::response(*reply).value_or(failure));
    return false;
}

} // namespace

QCoro::Task<std::optional<QList<CurrencyModel>>> AdminServices::getAllCurrencies()
{
    const ApiReq::Result reply = co_await ApiReq::get(u"currency/all"_s);
    co_return service_reply::readList(reply, &currencyModelsFromJson, u"Currencies"_s);
}

QCoro::Task<std::optional<QList<UserRoleModel>>> AdminServices::getAllUserRoles()
{
    const ApiReq::Result reply = co_await ApiReq::get(u"user-role/all"_s);
    co_return service_reply::readList(reply, &userRoleModelFromJson, u"User roles"_s);
}

QCoro::Task<std::optional<QList<UserModel>>> AdminServices::getAllUsers()
{
    const ApiReq::Result reply = co_await ApiReq::get(u"user"_s);
    co_return service_reply::readList(reply, &userModelsFromJson, u"Users"_s);
}

QCoro::Task<bool> AdminServices::createUserRole(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(u"user-role/create"_s, std::move(body));
    if (!reply) {
        snackbarV2(AlertType::error, u"User Role Creation Failed"_s);
        co_return false;
    }
    co_return service_reply::isSuccess(*reply);
}

QCoro::Task<bool> AdminServices::updateUserRole(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::patch(u"user-role/update"_s, std::move(body));
    if (!reply) {
        snackbarV2(AlertType::error, u"User Role Update Failed"_s);
        co_return false;
    }
    co_return service_reply::isSuccess(*reply);
}

QCoro::Task<bool> AdminServices::deleteUserRole(QString id)
{
    const ApiReq::Result reply =
        co_await ApiReq::del(u"user-role/delete/"_s + UrlEncode::component(id), QByteArray());
    co_return reply &&service_reply::isSuccess(*reply);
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
