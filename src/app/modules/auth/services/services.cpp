#include "app/modules/auth/services/services.h"

#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace {

QString orNull(const QString &id)
{
    return id.isEmpty() ? u"null"_s : id;
}

} // namespace

QCoro::Task<ApiReq::Result> Services::verifyLogin(QString businessId, QByteArray body,
                                                  QString financialYear)
{
    const QString path = u"app/verifyLogin?businessId="_s +
                         UrlEncode::component(orNull(businessId)) + u"&financialYear="_s +
                         UrlEncode::component(orNull(financialYear));
    co_return co_await ApiReq::post(path, std::move(body));
}

QCoro::Task<ApiReq::Result> Services::loginGetOtp(bool isSignUp, QString number, QString userType)
{
    const QString encoded = UrlEncode::component(number);
    const QString path = userType == hrmUserType
                             ? QString(u"auth/hrm/otp/get/"_s + encoded)
                             : QString(u"auth/otp/get/"_s + encoded + u"?isSignUp="_s +
                                       (isSignUp ? u"true"_s : u"false"_s));
    co_return co_await ApiReq::get(path);
}

QCoro::Task<ApiReq::Result> Services::loginSubmitOtp(QByteArray body, QString number,
                                                     QString userType)
{
    const QString encoded = UrlEncode::component(number);
    const QString path = userType == hrmUserType ? QString(u"auth/hrm/otp/verify/"_s + encoded)
                                                 : QString(u"auth/otp/get/"_s + encoded);
    co_return co_await ApiReq::post(path, std::move(body));
}
