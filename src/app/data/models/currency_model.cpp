#include "app/data/models/currency_model.h"

CODEC_RECORD_DEFINE(CurrencyModel);
