#include "app/data/api/services/activity_logervices.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"
#include "app/data/api/url_encode.h"
#include "app/data/json/codec.h"
#include "app/widgets/snackbar.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<PaginationModel>> ActivityLogervices::getActiviteis(int pageNo, int limit)
{
    const ApiReq::Result reply = co_await ApiReq::get(
        UrlEncode::withQuery(u"activitylog"_s, {{u"pageNo"_s, QString::number(pageNo)},
                                                {u"limit"_s, QString::number(limit)}}));
    if (!reply) {
        snackbarV2(AlertType::error, u"Activity Logs Fetching Failed"_s);
        co_return std::nullopt;
    }
    const boost::json::value *data = reply->if_contains("data");
    try {
        co_return paginationModelFromJson(data ? codec::encode(*data) : std::string("null"));
    } catch (const codec::ReadError &e) {
        service_reply::logUnreadable(u"Activity logs"_s, e.key(), e.reason());
    }
    co_return std::nullopt;
}
