#include "app/modules/layout/layout_screens.h"

#include "app/modules/layout/controllers/layout_controller.h"
#include "app/modules/layout/controllers/menu_controller.h"
#include "app/modules/layout/views/layout_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"

void registerLayoutScreens()
{
    ControllerRegistry::provide(ControllerKind::of<MenuController>(u"MenuController"));
    ControllerRegistry::provide(ControllerKind::of<LayoutController>(u"LayoutController"));
    AppPages::provideScreen(u"/layout", [] { return new LayoutView; });
}
