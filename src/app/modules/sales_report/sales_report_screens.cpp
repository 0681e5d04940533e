#include "app/modules/sales_report/sales_report_screens.h"

#include "app/modules/sales_report/controllers/sales_report_controller.h"
#include "app/modules/sales_report/views/sales_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSalesReportScreens()
{
    AppPages::provideScreen(
        routes::salesReport,
        {.permissions = SalesReportController::viewPermissions,
         .large = [](QWidget *parent) { return new SalesReportView(false, parent); },
         .small = [](QWidget *parent) { return new SalesReportView(true, parent); }},
        {ControllerKind::of<SalesReportController>()});
}
