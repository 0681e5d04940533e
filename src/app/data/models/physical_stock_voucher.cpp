#include "app/data/models/physical_stock_voucher.h"

CODEC_RECORD_DEFINE(physical_stock_voucher::AdjustmentLine);
CODEC_RECORD_DEFINE(PhysicalStockVoucher);
