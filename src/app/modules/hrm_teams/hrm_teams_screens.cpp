#include "app/modules/hrm_teams/hrm_teams_screens.h"

#include "app/modules/hrm_teams/controllers/hrm_teams_controller.h"
#include "app/modules/hrm_teams/views/hrm_teams_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerHrmTeamsScreens()
{
    AppPages::provideScreen(routes::hrmTeams, [] { return new HrmTeamsView; },
                            {ControllerKind::of<HrmTeamsController>()});
}
