#include "app/modules/manufacturing_model/manufacturing_model_screens.h"

#include "app/core/container.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/manufacturing_model/controllers/manufacturing_model_controller.h"
#include "app/modules/manufacturing_model/views/manufacturing_model_view.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerManufacturingModelScreens()
{
    // Both lists live with the landing and each asks its first page as it is made, whichever
    // tab shows; the entry's bill picker reads the bills' page.
    AppPages::provideScreen(
        routes::manufacturingModel,
        [] { return manufacturingModelPage(Container::find<ManufacturingModelController>()); },
        {ControllerKind::of<ManufacturingModelController>(),
         ControllerKind::of<ProductionVouchersController>(), ControllerKind::of<BomController>()});
}
