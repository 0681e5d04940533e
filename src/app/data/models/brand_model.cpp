#include "app/data/models/brand_model.h"

CODEC_RECORD_DEFINE(BrandModel);

QList<BrandModel> brandModelsFromJson(std::string_view text)
{
    return codec::listFromJson<BrandModel>(text);
}
