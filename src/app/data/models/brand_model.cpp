#include "app/data/models/brand_model.h"

CODEC_RECORD_DEFINE(BrandModel);
