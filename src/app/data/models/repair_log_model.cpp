#include "app/data/models/repair_log_model.h"

CODEC_RECORD_DEFINE(repair_log_model::Change);
CODEC_RECORD_DEFINE(RepairLogModel);
