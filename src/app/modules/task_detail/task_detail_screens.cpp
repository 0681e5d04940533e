#include "app/modules/task_detail/task_detail_screens.h"

#include "app/modules/task_detail/controllers/task_detail_controller.h"
#include "app/modules/task_detail/views/task_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"

void registerTaskDetailScreens()
{
    AppPages::provideScreen(routes::taskDetail, &taskDetailPage,
                            {ControllerKind::of<TaskDetailController>()});
}
