#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/purchase_model.h"

// The purchase searches of purchase entry.
class PurchaseServices
{
public:
    // GET "purchase/search?<query>&location=<the session's selected location>": one page of
    // purchase vouchers. A failure has been shown (the REST client's toast) when it comes back.
    static QCoro::Task<api::Result<api::Page<PurchaseModel>>> getPurchasesV2(api::Query query);
};
