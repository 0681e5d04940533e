#include "app/modules/task/controllers/task_group_draft.h"

#include "app/core/toast_center.h"

bool TaskGroupDraft::save()
{
    if (!form.validate())
        return false;
    snackbarV2(AlertType::warning, QStringLiteral("Task groups cannot be stored yet"));
    return false;
}
