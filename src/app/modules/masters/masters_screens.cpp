#include "app/modules/masters/masters_screens.h"

#include "app/modules/masters/masters_controller.h"
#include "app/modules/masters/masters_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerMastersScreens()
{
    AppPages::provideScreen(routes::masters, [] { return new MastersView; },
                            {ControllerKind::of<MastersController>()});
}
