#include "app/data/api/services/cost_centre_services.h"

#include "app/data/api/session_location.h"

using namespace Qt::StringLiterals;

QCoro::Task<api::Result<api::Page<CostCategoryModel>>>
CostCentreServices::getCostCategories(api::Query query)
{
    query.append(qMakePair(u"location"_s, api::selectedLocationId()));
    co_return co_await api::page<CostCategoryModel>(u"cost-centre/category/get/all"_s,
                                                    std::move(query));
}

QCoro::Task<api::Result<api::Page<CostCentreModel>>>
CostCentreServices::getCostCenters(api::Query query)
{
    query.append(qMakePair(u"location"_s, api::selectedLocationId()));
    co_return co_await api::page<CostCentreModel>(u"cost-centre/get/all"_s, std::move(query));
}
