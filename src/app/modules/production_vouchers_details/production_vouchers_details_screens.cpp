#include "app/modules/production_vouchers_details/production_vouchers_details_screens.h"

#include "app/core/container.h"
#include "app/modules/production_vouchers_details/controllers/production_vouchers_details_controller.h"
#include "app/modules/production_vouchers_details/views/production_vouchers_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

void startVoucherVisit(ProductionVouchersDetailsController *controller)
{
    controller->onInit(PageStack::arguments(routes::productionVouchersDetails));
}

} // namespace

void registerProductionVouchersDetailsScreens()
{
    AppPages::provideScreen(
        routes::productionVouchersDetails,
        [] {
            return new ProductionVouchersDetailsView(
                Container::find<ProductionVouchersDetailsController>());
        },
        {ControllerKind::withViews<ProductionVouchersDetailsController, startVoucherVisit>()});
}
