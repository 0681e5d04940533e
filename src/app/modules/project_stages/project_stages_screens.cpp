#include "app/modules/project_stages/project_stages_screens.h"

#include "app/modules/project_stages/controllers/project_stages_controller.h"
#include "app/modules/project_stages/views/project_stages_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerProjectStagesScreens()
{
    AppPages::provideScreen(
        routes::projectStages,
        [] { return new ProjectStagesView(ProjectStagesController::ofSession()); },
        {ControllerKind::of<ProjectStagesController>()});
}
