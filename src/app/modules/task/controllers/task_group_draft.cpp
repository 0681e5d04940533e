#include "app/modules/task/controllers/task_group_draft.h"

#include "app/core/toast_center.h"

bool TaskGroupDraft::save()
{
    if (!form.validate())
        return false;
    snackbarV2(AlertType::warning, QStringLiteral("Task groups cannot be stored yet"));
    return false;
}

void TaskGroupDraft::load(const TaskGroupModel &group)
{
    name = group.name.value_or(QString());
    percentage = group.percentage ? QString::number(*group.percentage, 'f', 2) : QString();
}
