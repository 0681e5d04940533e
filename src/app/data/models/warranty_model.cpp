#include "app/data/models/warranty_model.h"

CODEC_RECORD_DEFINE(WarrantyModel);
