#include "app/data/models/product_model.h"

CODEC_RECORD_DEFINE(product_model::Location);
CODEC_RECORD_DEFINE(ProductModel);
CODEC_RECORD_DEFINE(product_model::ComboLine);
