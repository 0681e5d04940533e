#include "app/data/models/task_group_model.h"

CODEC_RECORD_DEFINE(TaskGroupModel);
