#include "app/modules/production_vouchers/production_vouchers_screens.h"

#include "app/core/container.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/modules/production_vouchers/views/production_vouchers_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProductionVouchersScreens()
{
    AppPages::provideScreen(
        routes::productionVouchers,
        [] { return productionVouchersPage(Container::find<ProductionVouchersController>()); },
        {ControllerKind::of<ProductionVouchersController>()});
}
