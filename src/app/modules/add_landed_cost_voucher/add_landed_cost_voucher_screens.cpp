#include "app/modules/add_landed_cost_voucher/add_landed_cost_voucher_screens.h"

#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerAddLandedCostVoucherScreens()
{
    AppPages::provideScreen(routes::addLandedCostVoucher,
                            [] { return new AddLandedCostVoucherView; },
                            {controller_start::startedAt<AddLandedCostVoucherController,
                                                         routes::addLandedCostVoucher>()});
}
