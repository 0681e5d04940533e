#include "app/data/models/repair_suggestion_model.h"

CODEC_RECORD_DEFINE(RepairSuggestionModel);
