#include "app/data/models/project_group_model.h"

CODEC_RECORD_DEFINE(ProjectGroupModel);

QList<ProjectGroupModel> projectGroupModelFromJson(std::string_view text)
{
    return codec::listFromJson<ProjectGroupModel>(text);
}
