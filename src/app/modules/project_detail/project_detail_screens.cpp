#include "app/modules/project_detail/project_detail_screens.h"

#include "app/modules/project_detail/controllers/project_detail_controller.h"
#include "app/modules/project_detail/views/project_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerProjectDetailScreens()
{
    AppPages::provideScreen(routes::projectDetail, &projectDetailPage,
                            {ControllerKind::of<ProjectDetailController>()});
}
