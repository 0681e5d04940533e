#include "app/modules/task/task_screens.h"

#include "app/core/container.h"
#include "app/modules/task/controllers/task_controller.h"
#include "app/modules/task/views/task_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerTaskScreens()
{
    AppPages::provideScreen(routes::task,
                            [] { return taskPage(Container::find<TaskController>()); },
                            {ControllerKind::of<TaskController>()});
}
