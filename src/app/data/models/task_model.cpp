#include "app/data/models/task_model.h"

CODEC_RECORD_DEFINE(task_model::CheckList);
CODEC_RECORD_DEFINE(TaskStageModel);
CODEC_RECORD_DEFINE(TaskModel);

QList<TaskModel> taskModelsFromJson(std::string_view text)
{
    return codec::listFromJson<TaskModel>(text);
}

TaskModel taskModelFromJson(std::string_view text)
{
    return codec::read<TaskModel>(codec::parseObject(text));
}
