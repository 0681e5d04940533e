#include "app/modules/coming_soon/coming_soon_screens.h"

#include "app/modules/coming_soon/coming_soon_controller.h"
#include "app/modules/coming_soon/coming_soon_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"

void registerComingSoonScreens()
{
    ControllerRegistry::provide(ControllerKind::of<ComingSoonController>(u"ComingSoonController"));
    AppPages::provideScreen(u"/coming-soon", [] { return new ComingSoonView; });
}
