#include "app/data/models/project_model.h"

CODEC_RECORD_DEFINE(project_model::Stage);
CODEC_RECORD_DEFINE(ProjectModel);

QList<ProjectModel> projectModelFromJson(std::string_view text)
{
    return codec::listFromJson<ProjectModel>(text);
}
