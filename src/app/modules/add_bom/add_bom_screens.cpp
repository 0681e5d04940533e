#include "app/modules/add_bom/add_bom_screens.h"

#include "app/core/container.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/add_bom/views/add_bom_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerAddBomScreens()
{
    AppPages::provideScreen(routes::addBom,
                            [] { return addBomPage(Container::find<AddBomController>()); },
                            {controller_start::startedAt<AddBomController, routes::addBom>()});
}
