#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/cost_centre_model.h"

// The searches of cost categories and cost centres; both are sent for the session's selected
// location, which goes last in the query. A failure is returned untold: the picker that searched
// tells it.
class CostCentreServices
{
public:
    static QCoro::Task<api::Result<api::Page<CostCategoryModel>>>
    getCostCategories(api::Query query);
    static QCoro::Task<api::Result<api::Page<CostCentreModel>>> getCostCenters(api::Query query);
};
