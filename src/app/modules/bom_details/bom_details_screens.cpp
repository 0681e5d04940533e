#include "app/modules/bom_details/bom_details_screens.h"

#include "app/core/container.h"
#include "app/modules/bom_details/controllers/bom_details_controller.h"
#include "app/modules/bom_details/views/bom_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerBomDetailsScreens()
{
    AppPages::provideScreen(
        routes::bomDetails,
        [] { return new BomDetailsView(Container::find<BomDetailsController>()); },
        {controller_start::startedAt<BomDetailsController, routes::bomDetails>()});
}
