#include "app/data/models/spares_used_model.h"

CODEC_RECORD_DEFINE(OriginalSpareModel);
CODEC_RECORD_DEFINE(SpareLogModel);
CODEC_RECORD_DEFINE(SparesUsedModel);
