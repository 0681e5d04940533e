#include "app/data/api/services/crm_services.h"

#include "app/data/api/failure_toast.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<api::Page<CrmContactModel>>> CrmServices::searchContacts(api::Query query)
{
    co_return api::failureToast(
        co_await api::page<CrmContactModel>(u"crm/contact/search"_s, std::move(query)));
}
