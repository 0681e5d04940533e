#include "app/modules/myportal_attendances/myportal_attendances_screens.h"

#include "app/modules/myportal_attendances/controllers/myportal_attendances_controller.h"
#include "app/routes/controller_kind.h"
#include "app/session/session_controllers.h"

void registerMyportalAttendancesScreens()
{
    // A portal employee's login keeps it from sign-in to logout; a business user never has one.
    SessionControllers::provide(
        {.kind = ControllerKind::of<MyportalAttendancesController>(), .portalOnly = true});
}
