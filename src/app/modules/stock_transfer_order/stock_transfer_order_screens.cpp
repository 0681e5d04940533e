#include "app/modules/stock_transfer_order/stock_transfer_order_screens.h"

#include "app/modules/stock_transfer_order/controllers/stock_transfer_order_controller.h"
#include "app/modules/stock_transfer_order/views/stock_transfer_order_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerStockTransferOrderScreens()
{
    AppPages::provideScreen(routes::stockTransferOrder, [] { return stockTransferOrderPage(); },
                            {ControllerKind::of<StockTransferOrderController>()});
}
