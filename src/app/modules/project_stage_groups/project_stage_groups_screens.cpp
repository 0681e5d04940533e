#include "app/modules/project_stage_groups/project_stage_groups_screens.h"

#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"
#include "app/modules/project_stage_groups/views/project_stage_groups_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerProjectStageGroupsScreens()
{
    AppPages::provideScreen(
        routes::projectStageGroups,
        [] { return new ProjectStageGroupsView(ProjectStageGroupsController::ofSession()); },
        {ControllerKind::of<ProjectStageGroupsController>()});
}
