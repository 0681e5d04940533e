#include "app/data/api/services/search_services.h"

#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<LedgerAioItemModel>> SearchServices::getSearchResult(QByteArray body)
{
    co_return api::failureToast(
        co_await api::sendFor<LedgerAioItemModel>(u"POST"_s, u"search"_s, std::move(body)));
}
