#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/task_model.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// The REST calls of tasks and of the task board's stages. A reply counts only when its
// "success" is true; a write the server refused answers false, a read it refused is a refusal
// (api::isAnsweredRefusal). Nothing is told here: the screen tells a failed call in the client's
// text and a refusal by what failed ("Task Adding Failed", task_failures for the reads). Ids go
// into paths percent-encoded.
namespace task_failures {
inline const QString tasks = QStringLiteral("Task Fetching Failed");
inline const QString stages = QStringLiteral("STAGES Fetching Failed");
} // namespace task_failures

class TaskServices
{
public:
    static QCoro::Task<api::Result<bool>> addTask(QByteArray body);
    // GET "task/get/all?<query>".
    static QCoro::Task<api::Result<api::Page<TaskModel>>> getAllTask(api::Query query);
    // GET "task/stage/get/all", without a query.
    static QCoro::Task<api::Result<QList<TaskStageModel>>> getStages();
    static QCoro::Task<api::Result<bool>> updateTask(QByteArray body);
    static QCoro::Task<api::Result<TaskModel>> getTask(QString id);
    // PATCH "task/stage/update" with every stage of the board, in the board's order.
    static QCoro::Task<api::Result<bool>> addStages(QByteArray body);
};
