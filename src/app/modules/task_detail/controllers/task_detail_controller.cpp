#include "app/modules/task_detail/controllers/task_detail_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/task_services.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

TaskDetailController::TaskDetailController(const std::optional<route_args::TaskDetail> &arguments,
                                           QObject *parent)
    : QObject(parent)
{
    if (!arguments)
        return;
    taskId = arguments->id;
    stageIndex = arguments->stageIndex;
    if (!taskId.isEmpty())
        startTask(getData());
}

QStringList TaskDetailController::tabTitles()
{
    return {u"Checklist"_s, u"Activity"_s, u"Comments"_s};
}

QCoro::Task<> TaskDetailController::getData()
{
    QPointer self(this);
    BusyGuard loading(isLoading);
    const api::Result<TaskModel> got = co_await TaskServices::getTask(taskId);
    if (!self) {
        loading.keep();
        co_return;
    }
    if (got)
        task.set(*got);
    else
        api::failureToast(got.error(), api::FailureToast::on().refusalAs(task_failures::tasks));
}
