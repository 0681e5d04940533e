#include "app/data/models/cost_category_model.h"

CODEC_RECORD_DEFINE(CostCategoryModel);
