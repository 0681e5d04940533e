#include "app/modules/layout/layout_screens.h"

#include "app/modules/layout/controllers/layout_controller.h"
#include "app/modules/layout/controllers/menu_controller.h"
#include "app/modules/layout/views/layout_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/route_names.h"

void registerLayoutScreens()
{
    // The navigation controller is the application's, registered at start-up: the binding finds
    // it there and leaves it.
    AppPages::provideScreen(routes::layout, [] { return new LayoutView; },
                            {ControllerKind::of<NavigationController>(),
                             ControllerKind::of<MenuController>(),
                             ControllerKind::of<LayoutController>()});
}
