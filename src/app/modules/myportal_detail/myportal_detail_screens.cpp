#include "app/modules/myportal_detail/myportal_detail_screens.h"

#include "app/modules/myportal_detail/controllers/myportal_detail_controller.h"
#include "app/routes/controller_kind.h"
#include "app/session/session_controllers.h"

void registerMyportalDetailScreens()
{
    // A portal employee's login keeps it from sign-in to logout; a business user never has one.
    SessionControllers::provide(
        {.kind = ControllerKind::of<MyportalDetailController>(), .portalOnly = true});
}
