#include "app/data/models/voucher_model.h"

CODEC_RECORD_DEFINE(VoucherModel);
