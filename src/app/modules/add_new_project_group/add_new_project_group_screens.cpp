#include "app/modules/add_new_project_group/add_new_project_group_screens.h"

#include "app/modules/add_new_project_group/controllers/add_new_project_group_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/widgets/form_screen.h"

using namespace Qt::StringLiterals;

void registerAddNewProjectGroupScreens()
{
    AppPages::provideScreen(
        routes::addNewProjectGroup,
        [] {
            return FormScreen::of(
                &AddNewProjectGroupController::form, &AddNewProjectGroupController::saveHandler,
                {.panelTitle = u"Project Group Information"_s,
                 .panelNote = u"Please fill in the information below, Required *"_s});
        },
        {ControllerKind::of<AddNewProjectGroupController>()});
}
