#include "app/data/models/voucher_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(VoucherModel);

QList<VoucherModel> voucherModelsFromJson(std::string_view text)
{
    return codec::listFromJson<VoucherModel>(text);
}

std::string voucherModelToJson(const VoucherModel &voucher)
{
    return codec::encodeRecord(voucher);
}
