#include "app/modules/more/more_screens.h"

#include "app/modules/more/controllers/more_controller.h"
#include "app/modules/more/views/more_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerMoreScreens()
{
    AppPages::provideScreen(routes::more, [] { return new MoreView; },
                            {ControllerKind::of<MoreController>()});
}
