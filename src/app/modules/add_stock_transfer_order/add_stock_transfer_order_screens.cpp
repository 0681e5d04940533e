#include "app/modules/add_stock_transfer_order/add_stock_transfer_order_screens.h"

#include "app/modules/add_stock_transfer_order/controllers/add_stock_transfer_order_controller.h"
#include "app/modules/add_stock_transfer_order/views/add_stock_transfer_order_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddStockTransferOrderScreens()
{
    AppPages::provideScreen(routes::addStockTransferOrder,
                            [] { return new AddStockTransferOrderView; },
                            {ControllerKind::of<AddStockTransferOrderController>()});
}
