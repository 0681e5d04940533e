#include "app/data/models/project_stage_model.h"

CODEC_RECORD_DEFINE(ProjectStageModel);
