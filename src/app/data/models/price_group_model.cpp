#include "app/data/models/price_group_model.h"

CODEC_RECORD_DEFINE(PriceGroupModel);

QList<PriceGroupModel> priceGroupModelsFromJson(std::string_view text)
{
    return codec::listFromJson<PriceGroupModel>(text);
}
