#include "app/data/models/voucher_series_model.h"

CODEC_RECORD_DEFINE(VoucherSeriesModel);
