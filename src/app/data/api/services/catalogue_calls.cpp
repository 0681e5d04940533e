#include "app/data/api/services/catalogue_calls.h"

#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"

using namespace Qt::StringLiterals;

namespace catalogue_calls {

QString segment(const QString &value)
{
    return UrlEncode::component(value);
}

QCoro::Task<api::Result<bool>> acknowledged(QString method, QString path, QByteArray body)
{
    const api::Result<boost::json::object> answer =
        co_await api::send(std::move(method), std::move(path), std::move(body));
    if (!answer)
        co_return answer.error();
    co_return true;
}

QCoro::Task<api::Result<bool>> granted(QString method, QString path, QByteArray body)
{
    const api::Result<boost::json::object> answer =
        co_await api::send(std::move(method), std::move(path), std::move(body));
    if (!answer)
        co_return answer.error();
    co_return service_reply::isSuccess(*answer);
}

QCoro::Task<api::Result<bool>> documentWrite(QString method, QString path, QByteArray body,
                                             bool success)
{
    api::Result<boost::json::object> answer =
        co_await api::send(std::move(method), std::move(path), std::move(body));
    if (!answer)
        co_return answer.error();
    co_return !success || service_reply::isSuccess(*answer);
}

api::Error refusedBy(const QString &method, const QString &path)
{
    return api::Error{api::ErrorKind::refused, 200, method, std::nullopt,
                      path + u": \"success\" is false"_s};
}

} // namespace catalogue_calls
