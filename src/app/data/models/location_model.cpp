#include "app/data/models/location_model.h"

CODEC_RECORD_DEFINE(location_model::Address);
CODEC_RECORD_DEFINE(LocationModel);
