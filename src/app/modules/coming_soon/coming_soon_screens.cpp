#include "app/modules/coming_soon/coming_soon_screens.h"

#include "app/modules/coming_soon/coming_soon_controller.h"
#include "app/modules/coming_soon/coming_soon_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerComingSoonScreens()
{
    AppPages::provideScreen(routes::comingSoon, [] { return new ComingSoonView; },
                            {ControllerKind::of<ComingSoonController>()});
}
