#include "app/modules/add_project_stage/add_project_stage_screens.h"

#include "app/modules/add_project_stage/controllers/add_project_stage_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/widgets/form_screen.h"

using namespace Qt::StringLiterals;

void registerAddProjectStageScreens()
{
    AppPages::provideScreen(
        routes::addProjectStage,
        [] {
            return FormScreen::of(
                &AddProjectStageController::form, &AddProjectStageController::saveHandler,
                {.panelTitle = u"Project Stage Information"_s,
                 .panelNote = u"Please fill in the information below, Required *"_s});
        },
        {ControllerKind::of<AddProjectStageController>()});
}
