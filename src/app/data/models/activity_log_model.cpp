#include "app/data/models/activity_log_model.h"

CODEC_RECORD_DEFINE(ActivityLogModel);
