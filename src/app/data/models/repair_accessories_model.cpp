#include "app/data/models/repair_accessories_model.h"

CODEC_RECORD_DEFINE(RepairAccessoriesModel);

QList<RepairAccessoriesModel> repairAccessoriesModelsFromJson(std::string_view text)
{
    return codec::listFromJson<RepairAccessoriesModel>(text);
}
