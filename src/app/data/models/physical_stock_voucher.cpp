#include "app/data/models/physical_stock_voucher.h"

CODEC_RECORD_DEFINE(physical_stock_voucher::AdjustmentLine);
CODEC_RECORD_DEFINE(PhysicalStockVoucher);

QList<PhysicalStockVoucher> stockAdjustmentVouchersFromJson(std::string_view text)
{
    return codec::listFromJson<PhysicalStockVoucher>(text);
}
