#include "app/data/models/lead_source_model.h"

CODEC_RECORD_DEFINE(LeadSourceModel);
