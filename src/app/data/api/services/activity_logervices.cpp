#include "app/data/api/services/activity_logervices.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"
#include "app/data/json/codec.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<PaginationModel> readPage(const boost::json::object &reply)
{
    const boost::json::value *data = reply.if_contains("data");
    const std::string text = data ? codec::encode(*data) : std::string("null");
    try {
        return paginationModelFromJson(text);
    } catch (const codec::ReadError &e) {
        service_reply::logUnreadable(u"Activity logs"_s, e.key(), e.reason());
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<PaginationModel>> ActivityLogervices::getActiviteis(int pageNo, int limit)
{
    // A braced list of several pairs inside a coroutine trips GCC 12 ("array used as
    // initializer"), so the query is built element by element.
    QList<QPair<QString, QString>> query;
    query.append({u"pageNo"_s, QString::number(pageNo)});
    query.append({u"limit"_s, QString::number(limit)});
    const ApiReq::Result reply =
        co_await ApiReq::get(UrlEncode::withQuery(u"activitylog"_s, query));
    if (!reply) {
        snackbarV2(AlertType::error, u"Activity Logs Fetching Failed"_s);
        co_return std::nullopt;
    }
    co_return readPage(*reply);
}
