#include "app/modules/myportal_settings/myportal_settings_screens.h"

#include "app/modules/myportal_settings/controllers/myportal_settings_controller.h"
#include "app/routes/controller_kind.h"
#include "app/session/session_controllers.h"

void registerMyportalSettingsScreens()
{
    // A portal employee's login keeps it from sign-in to logout; a business user never has one.
    SessionControllers::provide(
        {.kind = ControllerKind::of<MyportalSettingsController>(), .portalOnly = true});
}
