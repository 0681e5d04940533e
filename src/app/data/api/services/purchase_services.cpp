#include "app/data/api/services/purchase_services.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<api::Page<PurchaseModel>>>
PurchaseServices::getPurchasesV2(api::Query query)
{
    query.append({u"location"_s, api::selectedLocationId()});
    co_return api::failureToast(
        co_await api::page<PurchaseModel>(u"purchase/search"_s, std::move(query)));
}
