#pragma once

#include "app/data/api/base_api.h"
#include "app/data/api/services/catalogue_calls.h"
#include "app/data/api/services/service_reply.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>

// Reads of servers that answer a refusal with status 200 and "success" false (the projects,
// tasks and the CRM): a reply counts only when its "success" is the JSON value true, so a refused
// or half-formed reply never passes for data.
namespace success_reads {

// `read` turns the granted reply into T on a worker, as api::call's readers do. A failure comes
// back untold; a refusal as catalogue_calls::refusedBy (status 200, kind refused).
template<typename T, typename Read>
QCoro::Task<api::Result<T>> untold(QString method, QString path, QByteArray body, Read read)
{
    const QString verb = method;
    const QString where = path;
    const auto readGranted = [read](const boost::json::object &reply) -> std::optional<T> {
        if (!service_reply::isSuccess(reply))
            return std::nullopt;
        return read(reply);
    };
    QCoro::Task<api::Result<std::optional<T>>> calling = api::call<std::optional<T>>(
        std::move(method), std::move(path), std::move(body), readGranted);
    api::Result<std::optional<T>> answer = co_await std::move(calling);
    if (!answer)
        co_return answer.error();
    std::optional<T> granted = std::move(*answer);
    if (!granted)
        co_return catalogue_calls::refusedBy(verb, where);
    co_return std::move(*granted);
}

// The reply's "data" object as it came; a reply without one is unreadable.
boost::json::object dataObject(const boost::json::object &reply);

} // namespace success_reads
