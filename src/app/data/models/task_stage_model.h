#pragma once

// The board stage is declared with the task it holds (task_model.h); this file gives its list
// reader, kept apart from the CRM stages' reader of the same name.

#include "app/data/models/task_model.h"

namespace task_stage_model {

inline QList<TaskStageModel> stageModelsFromJson(std::string_view text)
{
    return codec::listFromJson<TaskStageModel>(text);
}

} // namespace task_stage_model
