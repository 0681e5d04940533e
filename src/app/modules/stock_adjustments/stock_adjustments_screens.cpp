#include "app/modules/stock_adjustments/stock_adjustments_screens.h"

#include "app/core/container.h"
#include "app/modules/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/modules/stock_adjustments/views/stock_adjustments_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerStockAdjustmentsScreens()
{
    AppPages::provideScreen(
        routes::stockAdjustments,
        [] { return stockAdjustmentsPage(Container::find<StockAdjustmentsController>()); },
        {ControllerKind::of<StockAdjustmentsController>()});
}
