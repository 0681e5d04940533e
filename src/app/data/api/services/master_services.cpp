#include "app/data/api/services/master_services.h"

#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<api::Page<AccountModel>>> MasterServices::searchAccounts(QString location,
                                                                                 api::Query query)
{
    query.prepend(qMakePair(u"location"_s, location));
    co_return api::failureToast(
        co_await api::page<AccountModel>(u"accounts/search/v2"_s, std::move(query)));
}
