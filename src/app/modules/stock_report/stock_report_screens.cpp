#include "app/modules/stock_report/stock_report_screens.h"

#include "app/modules/stock_report/controllers/stock_report_controller.h"
#include "app/modules/stock_report/views/stock_report_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerStockReportScreens()
{
    AppPages::provideScreen(routes::stockReport,
                            {.permissions = StockReportController::viewPermissions,
                             .large = [] { return new StockReportView(false); },
                             .small = [] { return new StockReportView(true); }},
                            {ControllerKind::of<StockReportController>()});
}
