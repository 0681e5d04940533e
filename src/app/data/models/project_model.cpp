#include "app/data/models/project_model.h"

CODEC_RECORD_DEFINE(project_model::Stage);
CODEC_RECORD_DEFINE(ProjectModel);
