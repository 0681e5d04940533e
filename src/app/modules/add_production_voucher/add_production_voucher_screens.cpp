#include "app/modules/add_production_voucher/add_production_voucher_screens.h"

#include "app/core/container.h"
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "app/modules/add_production_voucher/views/add_production_voucher_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerAddProductionVoucherScreens()
{
    AppPages::provideScreen(
        routes::addProductionVoucher,
        [] { return addProductionVoucherPage(Container::find<AddProductionVoucherController>()); },
        {controller_start::startedAt<AddProductionVoucherController,
                                     routes::addProductionVoucher>()});
}
