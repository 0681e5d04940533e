#include "app/modules/add_bom/add_bom_screens.h"

#include "app/core/container.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/add_bom/views/add_bom_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Each visit's controller is made when the route is shown, so it starts with that visit's
// arguments (a new bill, or a copy of the one to edit).
void startVisit(AddBomController *controller)
{
    controller->onInit(PageStack::arguments(routes::addBom));
}

} // namespace

void registerAddBomScreens()
{
    AppPages::provideScreen(routes::addBom,
                            [] { return addBomPage(Container::find<AddBomController>()); },
                            {ControllerKind::withViews<AddBomController, startVisit>()});
}
