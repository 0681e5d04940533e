#include "app/data/api/services/admin_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

// A write is done only when the server says "success": true: a refusal (such as a mobile number
// already in use) comes with status 200, and a reply without the flag promises nothing, so
// neither may pass for a saved user or role. The refusal is returned as such (ErrorKind::refused,
// with the server's reason), untold: the screen says what failed.
ApiReq::Result granted(ApiReq::Result reply, const QString &method)
{
    if (reply && !service_reply::isSuccess(*reply))
        return service_reply::refusal(method, *reply);
    return reply;
}

} // namespace

QCoro::Task<api::Result<QList<CurrencyModel>>> AdminServices::getAllCurrencies()
{
    co_return co_await api::list<CurrencyModel>(u"currency/all"_s);
}

QCoro::Task<api::Result<QList<UserRoleModel>>> AdminServices::getAllUserRoles()
{
    co_return co_await api::list<UserRoleModel>(u"user-role/all"_s);
}

QCoro::Task<api::Result<QList<UserModel>>> AdminServices::getAllUsers()
{
    co_return co_await api::list<UserModel>(u"user"_s);
}

QCoro::Task<ApiReq::Result> AdminServices::createUserRole(QByteArray body)
{
    co_return granted(co_await ApiReq::post(u"user-role/create"_s, std::move(body)), u"POST"_s);
}

QCoro::Task<ApiReq::Result> AdminServices::updateUserRole(QByteArray body)
{
    co_return granted(co_await ApiReq::patch(u"user-role/update"_s, std::move(body)), u"PATCH"_s);
}

QCoro::Task<ApiReq::Result> AdminServices::deleteUserRole(QString id)
{
    co_return granted(
        co_await ApiReq::del(u"user-role/delete/"_s + UrlEncode::component(id), QByteArray()),
        u"DELETE"_s);
}

QCoro::Task<ApiReq::Result> AdminServices::postUser(QByteArray body)
{
    co_return granted(co_await ApiReq::post(u"user"_s, std::move(body)), u"POST"_s);
}

QCoro::Task<ApiReq::Result> AdminServices::updateUser(QByteArray body)
{
    co_return granted(co_await ApiReq::patch(u"user"_s, std::move(body)), u"PATCH"_s);
}
