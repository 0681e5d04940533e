#include "app/modules/sales_profit_report_old/sales_profit_report_old_screens.h"

#include "app/modules/sales_profit_report_old/controllers/sales_profit_report_old_controller.h"
#include "app/modules/sales_profit_report_old/views/sales_profit_report_old_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSalesProfitReportOldScreens()
{
    AppPages::provideScreen(
        routes::salesProfitReportOld,
        {.permissions = SalesProfitReportOldController::viewPermissions,
         .large = [](QWidget *parent) { return new SalesProfitReportOldView(false, parent); },
         .small = [](QWidget *parent) { return new SalesProfitReportOldView(true, parent); }},
        {ControllerKind::of<SalesProfitReportOldController>()});
}
