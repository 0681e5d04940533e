#include "app/modules/product_report/product_report_screens.h"

#include "app/modules/product_report/controllers/product_report_controller.h"
#include "app/modules/product_report/views/product_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProductReportScreens()
{
    AppPages::provideScreen(
        routes::productReport,
        {.permissions = ProductReportController::viewPermissions,
         .large = [](QWidget *parent) { return new ProductReportView(false, parent); },
         .small = [](QWidget *parent) { return new ProductReportView(true, parent); }},
        {ControllerKind::of<ProductReportController>()});
}
