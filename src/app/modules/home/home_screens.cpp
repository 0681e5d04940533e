#include "app/modules/home/home_screens.h"

#include "app/modules/home/home_controller.h"
#include "app/modules/home/home_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerHomeScreens()
{
    AppPages::provideScreen(routes::home, [] { return new HomeView; },
                            {ControllerKind::of<HomeController>()});
}
