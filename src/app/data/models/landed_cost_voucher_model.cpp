#include "app/data/models/landed_cost_voucher_model.h"

CODEC_RECORD_DEFINE(landed_cost_voucher_model::VoucherLine);
CODEC_RECORD_DEFINE(landed_cost_voucher_model::ItemLine);
CODEC_RECORD_DEFINE(LandedCostVoucherModel);

QList<LandedCostVoucherModel> landedCostVoucherModelFromJson(std::string_view text)
{
    return codec::listFromJson<LandedCostVoucherModel>(text);
}
