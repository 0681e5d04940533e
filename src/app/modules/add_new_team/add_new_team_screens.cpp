#include "app/modules/add_new_team/add_new_team_screens.h"

#include "app/modules/add_new_team/add_new_team_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerAddNewTeamScreens()
{
    AppPages::provideScreen(
        routes::addNewTeam,
        {.large = [](QWidget *parent) { return new AddNewTeamView(false, parent); },
         .small = [](QWidget *parent) { return new AddNewTeamView(true, parent); }},
        {ControllerKind::of<AddNewTeamController>()});
}
