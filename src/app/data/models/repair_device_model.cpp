#include "app/data/models/repair_device_model.h"

CODEC_RECORD_DEFINE(RepairDeviceModel);
CODEC_RECORD_DEFINE(RepairDeviceModelModel);
