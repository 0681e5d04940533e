#include "app/data/models/repair_check_list_model.h"

CODEC_RECORD_DEFINE(RepairCheckListModel);
