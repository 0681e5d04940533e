#include "app/modules/stock_transfer_order_details/stock_transfer_order_details_screens.h"

#include "app/modules/stock_transfer_order_details/controllers/stock_transfer_order_details_controller.h"
#include "app/modules/stock_transfer_order_details/views/stock_transfer_order_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerStockTransferOrderDetailsScreens()
{
    AppPages::provideScreen(routes::stockTransferOrderDetails,
                            [] { return stockTransferOrderDetailsPage(); },
                            {ControllerKind::of<StockTransferOrderDetailsController>()});
}
