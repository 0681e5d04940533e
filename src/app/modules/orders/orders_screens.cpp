#include "app/modules/orders/orders_screens.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/views/orders_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

namespace {

// The board's controller, whoever registered it; a live event that finds none makes one for
// the rest of the login, which loads the board's first pages.
OrderListSource *boardOrders()
{
    if (auto *board = Container::find<OrdersController>())
        return board;
    return Container::put(new OrdersController, {.tag = {}, .permanent = false, .session = true});
}

} // namespace

void registerOrdersScreens()
{
    AppPages::provideScreen(routes::orders, [] { return new OrdersView; },
                            {ControllerKind::of<OrdersController>()});
    provided::provide<OrderListSource>(&boardOrders);
}
