#include "app/modules/add_production_voucher/add_production_voucher_screens.h"

#include "app/core/container.h"
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "app/modules/add_production_voucher/views/add_production_voucher_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Each visit's controller is made when the route is shown, so it starts with that visit's
// arguments (a new voucher, or a copy of the one to edit).
void startVisit(AddProductionVoucherController *controller)
{
    controller->onInit(PageStack::arguments(routes::addProductionVoucher));
}

} // namespace

void registerAddProductionVoucherScreens()
{
    AppPages::provideScreen(
        routes::addProductionVoucher,
        [] { return addProductionVoucherPage(Container::find<AddProductionVoucherController>()); },
        {ControllerKind::withViews<AddProductionVoucherController, startVisit>()});
}
