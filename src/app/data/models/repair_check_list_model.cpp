#include "app/data/models/repair_check_list_model.h"

CODEC_RECORD_DEFINE(RepairCheckListModel);

QList<RepairCheckListModel> repairCheckListModelsFromJson(std::string_view text)
{
    return codec::listFromJson<RepairCheckListModel>(text);
}
