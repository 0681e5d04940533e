#include "app/modules/task_details/task_details_screens.h"

#include "app/modules/task_details/controllers/task_details_controller.h"
#include "app/modules/task_details/views/task_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerTaskDetailsScreens()
{
    AppPages::provideScreen(routes::taskDetails, &taskDetailsPage,
                            {ControllerKind::of<TaskDetailsController>()});
}
