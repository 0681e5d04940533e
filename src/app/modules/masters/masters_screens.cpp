#include "app/modules/masters/masters_screens.h"

#include "app/modules/masters/masters_controller.h"
#include "app/modules/masters/masters_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"

void registerMastersScreens()
{
    ControllerRegistry::provide(ControllerKind::of<MastersController>(u"MastersController"));
    AppPages::provideScreen(u"/masters", [] { return new MastersView; });
}
