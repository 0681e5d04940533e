#include "app/data/models/repair_accessories_model.h"

CODEC_RECORD_DEFINE(RepairAccessoriesModel);
