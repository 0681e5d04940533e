#include "app/data/models/stage_item_model.h"

CODEC_RECORD_DEFINE(stage_item_model::DataLine);
CODEC_RECORD_DEFINE(stage_item_model::StageChangeLog);
CODEC_RECORD_DEFINE(CrmFollowUpLogModel);
