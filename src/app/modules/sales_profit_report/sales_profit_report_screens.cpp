#include "app/modules/sales_profit_report/sales_profit_report_screens.h"

#include "app/modules/sales_profit_report/controllers/sales_profit_report_controller.h"
#include "app/modules/sales_profit_report/views/sales_profit_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSalesProfitReportScreens()
{
    AppPages::provideScreen(
        routes::salesProfitReport,
        {.permissions = SalesProfitReportController::viewPermissions,
         .large = [](QWidget *parent) { return new SalesProfitReportView(false, parent); },
         .small = [](QWidget *parent) { return new SalesProfitReportView(true, parent); }},
        {ControllerKind::of<SalesProfitReportController>()});
}
