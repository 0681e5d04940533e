#include "app/data/models/voucher_series_model.h"

CODEC_RECORD_DEFINE(VoucherSeriesModel);

QList<VoucherSeriesModel> voucherSeriesModelFromJson(std::string_view text)
{
    return codec::listFromJson<VoucherSeriesModel>(text);
}
