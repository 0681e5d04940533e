#include "app/modules/add_landed_cost_voucher/add_landed_cost_voucher_screens.h"

#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Every visit's controller is made when the route is shown, with that route's arguments.
void startVisit(AddLandedCostVoucherController *controller)
{
    controller->onInit(PageStack::arguments(routes::addLandedCostVoucher));
}

} // namespace

void registerAddLandedCostVoucherScreens()
{
    AppPages::provideScreen(
        routes::addLandedCostVoucher, [] { return new AddLandedCostVoucherView; },
        {ControllerKind::withViews<AddLandedCostVoucherController, startVisit>()});
}
