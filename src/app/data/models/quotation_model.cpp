#include "app/data/models/quotation_model.h"

CODEC_RECORD_DEFINE(quotation_model::ItemLine);
CODEC_RECORD_DEFINE(QuotationModel);
