#include "app/modules/stock_transfer/stock_transfer_screens.h"

#include "app/core/container.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/modules/stock_transfer/views/add_stock_transfer_view.h"
#include "app/modules/stock_transfer/views/stock_transfer_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

void registerStockTransferScreens()
{
    AppPages::provideScreen(
        routes::stockTransfer,
        [] { return stockTransferPage(Container::find<StockTransferController>()); },
        // The entry's kind stands beside the list's for the route's life, as the product defines
        // it; each opening of the entry page makes its own controller, so nothing typed outlives
        // it.
        {ControllerKind::of<AddStockTransferController>(),
         ControllerKind::of<StockTransferController>()});
    PageStack::provide(
        stock_transfer::entryPage, [](const stock_transfer::EntryArguments *given) -> QWidget * {
            return new AddStockTransferView(given ? std::optional(*given) : std::nullopt);
        });
}
