#include "app/modules/product_stock_summary_detailed_report/product_stock_summary_detailed_report_screens.h"

#include "app/modules/product_stock_summary_detailed_report/controllers/product_stock_summary_detailed_report_controller.h"
#include "app/modules/product_stock_summary_detailed_report/views/product_stock_summary_detailed_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProductStockSummaryDetailedReportScreens()
{
    AppPages::provideScreen(
        routes::productStockSummaryDetailedReport,
        {.permissions = ProductStockSummaryDetailedReportController::viewPermissions,
         .large = [](QWidget *parent) { return new ProductStockSummaryDetailedReportView(parent); },
         .small = &stockMovementOnASmallWindow},
        {ControllerKind::of<ProductStockSummaryDetailedReportController>()});
}
