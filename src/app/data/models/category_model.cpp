#include "app/data/models/category_model.h"

CODEC_RECORD_DEFINE(CategoryModel);
