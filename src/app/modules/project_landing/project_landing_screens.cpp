#include "app/modules/project_landing/project_landing_screens.h"

#include "app/core/container.h"
#include "app/modules/project_landing/controllers/project_landing_controller.h"
#include "app/modules/project_landing/views/project_landing_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProjectLandingScreens()
{
    AppPages::provideScreen(
        routes::projectLanding,
        [] { return projectLandingPage(Container::find<ProjectLandingController>()); },
        {ControllerKind::of<ProjectLandingController>()});
}
