#include "app/data/models/project_stage_group_model.h"

CODEC_RECORD_DEFINE(project_stage_group_model::CheckList);
CODEC_RECORD_DEFINE(project_stage_group_model::StageGroupTask);
CODEC_RECORD_DEFINE(project_stage_group_model::StageLine);
CODEC_RECORD_DEFINE(ProjectStageGroupModel);

QList<ProjectStageGroupModel> projectStageGroupModelFromJson(std::string_view text)
{
    return codec::listFromJson<ProjectStageGroupModel>(text);
}
