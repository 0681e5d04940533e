#include "app/modules/stock_report/stock_report_screens.h"

#include "app/modules/stock_report/controllers/stock_report_controller.h"
#include "app/modules/stock_report/views/stock_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerStockReportScreens()
{
    AppPages::provideScreen(
        routes::stockReport,
        {.permissions = StockReportController::viewPermissions,
         .large = [](QWidget *parent) { return new StockReportView(false, parent); },
         .small = [](QWidget *parent) { return new StockReportView(true, parent); }},
        {ControllerKind::of<StockReportController>()});
}
