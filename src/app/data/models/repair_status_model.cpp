#include "app/data/models/repair_status_model.h"

CODEC_RECORD_DEFINE(repair_status_model::Attachments);
CODEC_RECORD_DEFINE(RepairStatusModel);
