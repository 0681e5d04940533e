#include "app/modules/add_project/add_project_screens.h"

#include "app/modules/add_project/controllers/add_project_controller.h"
#include "app/modules/add_project/views/add_project_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerAddProjectScreens()
{
    AppPages::provideScreen(routes::addProject, [] { return new AddProjectView; },
                            {ControllerKind::of<AddProjectController>()});
}
