#include "app/data/models/project_group_model.h"

CODEC_RECORD_DEFINE(ProjectGroupModel);
