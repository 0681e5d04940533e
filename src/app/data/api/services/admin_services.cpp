#include "app/data/api/services/admin_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;
using api::failureToast;
using api::FailureToast;

namespace {

// A user write is done only when the server says "success": true: a refusal (such as a mobile
// number already in use) comes with status 200, and a reply without the flag promises nothing,
// so neither may pass for a saved user. It is shown with the server's reason, or `failure` when
// it gives none.
ApiReq::Result acceptedUserWrite(ApiReq::Result reply, const QString &method,
                                 const QString &failure)
{
    if (!reply) {
        failureToast(reply.error());
        return reply;
    }
    if (service_reply::isSuccess(*reply))
        return reply;
    const api::Error refused = service_reply::refusal(method, *reply);
    failureToast(refused, FailureToast::text(refused.response.value_or(failure)));
    return refused;
}

// Granted when "success" is true; a refusal is not shown. A call that failed is shown, then
// `failure` when there is one.
ApiReq::Result roleWrite(ApiReq::Result reply, const QString &method,
                         const std::optional<QString> &failure)
{
    if (reply) {
        if (!service_reply::isSuccess(*reply))
            return service_reply::refusal(method, *reply);
        return reply;
    }
    failureToast(reply.error());
    if (failure)
        failureToast(reply.error(), FailureToast::text(*failure));
    return reply;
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

QCoro::Task<ApiReq::Result> AdminServices::createUserRole(QByteArray body)
{
    co_return roleWrite(co_await ApiReq::post(u"user-role/create"_s, std::move(body)), u"POST"_s,
                        u"User Role Creation Failed"_s);
}

QCoro::Task<ApiReq::Result> AdminServices::updateUserRole(QByteArray body)
{
    co_return roleWrite(co_await ApiReq::patch(u"user-role/update"_s, std::move(body)), u"PATCH"_s,
                        u"User Role Update Failed"_s);
}

QCoro::Task<ApiReq::Result> AdminServices::deleteUserRole(QString id)
{
    co_return roleWrite(
        co_await ApiReq::del(u"user-role/delete/"_s + UrlEncode::component(id), QByteArray()),
        u"DELETE"_s, std::nullopt);
}

QCoro::Task<ApiReq::Result> AdminServices::postUser(QByteArray body)
{
    co_return acceptedUserWrite(co_await ApiReq::post(u"user"_s, std::move(body)), u"POST"_s,
                                u"User Creation Failed"_s);
}

QCoro::Task<ApiReq::Result> AdminServices::updateUser(QByteArray body)
{
    co_return acceptedUserWrite(co_await ApiReq::patch(u"user"_s, std::move(body)), u"PATCH"_s,
                                u"User Update Failed"_s);
}
