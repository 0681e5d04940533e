#include "app/modules/product_sales_report/product_sales_report_screens.h"

#include "app/modules/product_sales_report/controllers/product_sales_report_controller.h"
#include "app/modules/product_sales_report/views/product_sales_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProductSalesReportScreens()
{
    AppPages::provideScreen(
        routes::productSalesReport,
        {.permissions = ProductSalesReportController::viewPermissions,
         .large = [](QWidget *parent) { return new ProductSalesReportView(false, parent); },
         .small = [](QWidget *parent) { return new ProductSalesReportView(true, parent); }},
        {ControllerKind::of<ProductSalesReportController>()});
}
