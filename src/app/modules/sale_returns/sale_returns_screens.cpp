#include "app/modules/sale_returns/sale_returns_screens.h"

#include "app/modules/sale_returns/controllers/sale_returns_controller.h"
#include "app/modules/sale_returns/sale_returns_constants.h"
#include "app/modules/sale_returns/views/sale_returns_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerSaleReturnsScreens()
{
    // The menu shows the page from a fresh controller, which loads its first page once the
    // screen is allowed; a refused user sends nothing.
    AppPages::provideScreen(routes::saleReturns,
                            {.permissions = {sale_returns::viewPermission.toString()},
                             .large = [](QWidget *parent) { return new SaleReturnsView(parent); },
                             .backArrow = false},
                            {ControllerKind::of<SaleReturnsController>()});
}
