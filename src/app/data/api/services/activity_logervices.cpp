#include "app/data/api/services/activity_logervices.h"

#include "app/data/api/base_api.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<PaginationModel>> ActivityLogervices::getActiviteis(int pageNo, int limit)
{
    // A braced list of several pairs inside a coroutine trips GCC 12 ("array used as
    // initializer"), so the query is built element by element.
    api::Query query;
    query.append({u"pageNo"_s, QString::number(pageNo)});
    query.append({u"limit"_s, QString::number(limit)});
    co_return co_await api::get<PaginationModel>(u"activitylog"_s, query);
}
