#include "app/modules/stock_summary/stock_summary_screens.h"

#include "app/modules/stock_summary/controllers/stock_summary_controller.h"
#include "app/modules/stock_summary/views/stock_summary_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerStockSummaryScreens()
{
    AppPages::provideScreen(
        routes::stockSummary,
        {.permissions = StockSummaryController::viewPermissions,
         .large = [](QWidget *parent) { return new StockSummaryView(false, parent); },
         .small = [](QWidget *parent) { return new StockSummaryView(true, parent); }},
        {ControllerKind::of<StockSummaryController>()});
}
