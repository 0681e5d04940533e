#include "app/data/models/kot_model.h"

CODEC_RECORD_DEFINE(kot_model::OrderItem);
CODEC_RECORD_DEFINE(KotModel);
