#include "app/modules/project_groups/project_groups_screens.h"

#include "app/modules/project_groups/controllers/project_groups_controller.h"
#include "app/modules/project_groups/views/project_groups_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/widgets/screen_layouts.h"

using namespace Qt::StringLiterals;

void registerProjectGroupsScreens()
{
    AppPages::provideScreen(routes::projectGroups,
                            {.permissions = {ProjectGroupsController::permission.toString()},
                             .large =
                                 [](QWidget *parent) {
                                     return new ProjectGroupsView(
                                         ProjectGroupsController::ofSession(), parent);
                                 }},
                            {ControllerKind::of<ProjectGroupsController>()});
}
