#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/voucher_model.h"

#include <QList>

#include <QCoroTask>

#include <functional>

// Where the gallery's sample documents come from: the first page of each list area's records at
// the selected location, as that area's list asks for it, awaited. A failure is told once, by the
// source; the gallery keeps the samples it had.
struct GallerySamples
{
    static constexpr int limit = 20;

    template<typename R>
    using Source = std::function<QCoro::Task<api::Result<QList<R>>>()>;

    Source<SaleModel> sales;
    Source<JobSheetModel> jobSheets;
    Source<ProductModel> products;
    Source<PurchaseModel> purchases;
    Source<VoucherModel> payments;
    Source<VoucherModel> receipts;
    Source<VoucherModel> journals;
    Source<KotModel> kots;

    // The lists' own requests to the server.
    static GallerySamples fromServer();
};
