#include "app/modules/add_hrm_team/add_hrm_team_screens.h"

#include "app/modules/add_hrm_team/controllers/add_hrm_team_controller.h"
#include "app/modules/add_hrm_team/views/add_hrm_team_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddHrmTeamScreens()
{
    AppPages::provideScreen(routes::addHrmTeam, [] { return new AddHrmTeamView; },
                            {ControllerKind::of<AddHrmTeamController>()});
}
