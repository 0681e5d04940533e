#include "app/data/models/production_voucher_model.h"

CODEC_RECORD_DEFINE(production_voucher_model::Variation);
CODEC_RECORD_DEFINE(production_voucher_model::EdLine);
CODEC_RECORD_DEFINE(ProductionVoucherModel);

QList<ProductionVoucherModel> productionVoucherModelFromJson(std::string_view text)
{
    return codec::listFromJson<ProductionVoucherModel>(text);
}
