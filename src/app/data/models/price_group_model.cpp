#include "app/data/models/price_group_model.h"

CODEC_RECORD_DEFINE(PriceGroupModel);
