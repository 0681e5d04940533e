#include "app/modules/production_vouchers_details/production_vouchers_details_screens.h"

#include "app/core/container.h"
#include "app/modules/production_vouchers_details/controllers/production_vouchers_details_controller.h"
#include "app/modules/production_vouchers_details/views/production_vouchers_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerProductionVouchersDetailsScreens()
{
    AppPages::provideScreen(routes::productionVouchersDetails,
                            [] {
                                return new ProductionVouchersDetailsView(
                                    Container::find<ProductionVouchersDetailsController>());
                            },
                            {controller_start::startedAt<ProductionVouchersDetailsController,
                                                         routes::productionVouchersDetails>()});
}
