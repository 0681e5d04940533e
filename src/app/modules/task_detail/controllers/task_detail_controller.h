#pragma once

#include "app/core/rx.h"
#include "app/data/models/task_model.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"

#include <QCoroTask>
#include <QObject>

// The task of "/task-detail", read once when the page opens, and the place of its stage on the
// board. A failed read keeps the empty task and is told here (a refusal as "Task Fetching
// Failed").
class TaskDetailController : public QObject
{
    Q_OBJECT
public:
    explicit TaskDetailController(const std::optional<route_args::TaskDetail> &arguments =
                                      PageStack::arguments(routes::taskDetail),
                                  QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    Rx<int> selectedTab{0};
    Rx<TaskModel> task;
    int stageIndex = 0;
    QString taskId;

    static QStringList tabTitles();
    QCoro::Task<> getData();
};
