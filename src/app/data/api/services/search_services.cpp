#include "app/data/api/services/search_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/services/service_reply.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<LedgerAioItemModel>> SearchServices::getSearchResult(QByteArray body)
{
    const ApiReq::Result reply = co_await ApiReq::post(u"search"_s, std::move(body));
    co_return service_reply::readRecord<LedgerAioItemModel>(reply, u"Search result"_s);
}
