#include "app/modules/hrm_myportal_dashboard/hrm_myportal_dashboard_screens.h"

#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/routes/controller_kind.h"
#include "app/session/session_controllers.h"

void registerHrmMyportalDashboardScreens()
{
    // A portal employee's login keeps it from sign-in to logout; a business user never has one.
    SessionControllers::provide(
        {.kind = ControllerKind::of<HrmMyportalDashboardController>(), .portalOnly = true});
}
