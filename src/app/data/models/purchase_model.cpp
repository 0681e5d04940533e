#include "app/data/models/purchase_model.h"

CODEC_RECORD_DEFINE(purchase_model::VariationLinePurchase);
CODEC_RECORD_DEFINE(purchase_model::ItemLine);
CODEC_RECORD_DEFINE(PurchaseModel);
