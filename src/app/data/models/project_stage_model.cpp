#include "app/data/models/project_stage_model.h"

CODEC_RECORD_DEFINE(ProjectStageModel);

QList<ProjectStageModel> projectStageModelFromJson(std::string_view text)
{
    return codec::listFromJson<ProjectStageModel>(text);
}
