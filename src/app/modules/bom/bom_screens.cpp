#include "app/modules/bom/bom_screens.h"

#include "app/core/container.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/bom/views/bom_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerBomScreens()
{
    AppPages::provideScreen(routes::bom, [] { return bomPage(Container::find<BomController>()); },
                            {ControllerKind::of<BomController>()});
}
