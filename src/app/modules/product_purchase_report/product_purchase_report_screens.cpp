#include "app/modules/product_purchase_report/product_purchase_report_screens.h"

#include "app/modules/product_purchase_report/controllers/product_purchase_report_controller.h"
#include "app/modules/product_purchase_report/views/product_purchase_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProductPurchaseReportScreens()
{
    AppPages::provideScreen(
        routes::productPurchaseReport,
        {.permissions = ProductSalesReportController::viewPermissions,
         .large = [](QWidget *parent) { return new ProductPurchaseReportView(false, parent); },
         .small = [](QWidget *parent) { return new ProductPurchaseReportView(true, parent); }},
        {ControllerKind::of<ProductPurchaseReportController>()});
}
