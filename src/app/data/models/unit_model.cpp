#include "app/data/models/unit_model.h"

CODEC_RECORD_DEFINE(UnitModel);
