#include "app/data/models/unit_model.h"

CODEC_RECORD_DEFINE(UnitModel);

QList<UnitModel> unitModelsFromJson(std::string_view text)
{
    return codec::listFromJson<UnitModel>(text);
}
