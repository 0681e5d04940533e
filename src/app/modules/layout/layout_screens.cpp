#include "app/modules/layout/layout_screens.h"

#include "app/modules/layout/controllers/layout_controller.h"
#include "app/modules/layout/controllers/menu_controller.h"
#include "app/modules/layout/views/layout_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/route_names.h"

void registerLayoutScreens()
{
    ControllerRegistry::provide(ControllerKind::of<MenuController>());
    ControllerRegistry::provide(ControllerKind::of<LayoutController>());
    AppPages::provideScreen(routes::layout, [] { return new LayoutView; });
}
