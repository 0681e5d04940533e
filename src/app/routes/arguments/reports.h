#pragma once

// What the routes of the reports are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them includes this header, never the feature that shows it.

#include "app/routes/route_names.h"

#include <QString>

namespace route_args {

// "/product-report": the product, and the batch by its sub-SKU.
struct ProductReport
{
    QString id;
    QString name;
    QString sku;
    QString subSku;
};

// "/product-stock-summary-detailed-report": the product whose stock movement is shown.
struct ProductStockSummaryDetailedReport
{
    QString id;
    QString name;
    QString sku;
};

} // namespace route_args
