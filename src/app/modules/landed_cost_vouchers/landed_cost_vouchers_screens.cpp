#include "app/modules/landed_cost_vouchers/landed_cost_vouchers_screens.h"

#include "app/core/container.h"
#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/modules/landed_cost_vouchers/views/landed_cost_vouchers_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerLandedCostVouchersScreens()
{
    AppPages::provideScreen(
        routes::landedCostVouchers,
        [] { return landedCostVouchersPage(Container::find<LandedCostVouchersController>()); },
        {ControllerKind::of<LandedCostVouchersController>()});
}
