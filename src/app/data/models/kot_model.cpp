#include "app/data/models/kot_model.h"

CODEC_RECORD_DEFINE(kot_model::OrderItem);
CODEC_RECORD_DEFINE(KotModel);

QList<KotModel> kotModelFromJson(std::string_view text)
{
    return codec::listFromJson<KotModel>(text);
}
