#include "app/data/models/repair_status_model.h"

CODEC_RECORD_DEFINE(repair_status_model::Attachments);
CODEC_RECORD_DEFINE(RepairStatusModel);

QList<RepairStatusModel> repairStatusModelsFromJson(std::string_view text)
{
    return codec::listFromJson<RepairStatusModel>(text);
}
