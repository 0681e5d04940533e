#include "app/data/models/repair_device_model.h"

CODEC_RECORD_DEFINE(RepairDeviceModel);
CODEC_RECORD_DEFINE(RepairDeviceModelModel);

QList<RepairDeviceModelModel> repairDeviceModelModelsFromJson(std::string_view text)
{
    return codec::listFromJson<RepairDeviceModelModel>(text);
}

QList<RepairDeviceModel> repairDeviceModelsFromJson(std::string_view text)
{
    return codec::listFromJson<RepairDeviceModel>(text);
}
