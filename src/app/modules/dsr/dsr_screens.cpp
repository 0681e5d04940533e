#include "app/modules/dsr/dsr_screens.h"

#include "app/modules/dsr/controllers/dsr_controller.h"
#include "app/modules/dsr/views/dsr_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerDsrScreens()
{
    AppPages::provideScreen(routes::dsr,
                            {.permissions = DsrController::viewPermissions,
                             .large = [](QWidget *parent) { return new DsrView(parent); }},
                            {ControllerKind::of<DsrController>()});
}
