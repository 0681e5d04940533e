#include "app/modules/add_project_stage_group/add_project_stage_group_screens.h"

#include "app/modules/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/modules/add_project_stage_group/views/add_project_stage_group_view.h"
#include "app/modules/add_project_stage_group/widgets/add_task_line_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerAddProjectStageGroupScreens()
{
    AddTaskLineView::provide();
    AppPages::provideScreen(routes::addProjectStageGroup,
                            [] { return new AddProjectStageGroupView; },
                            {ControllerKind::of<AddProjectStageGroupController>()});
}
