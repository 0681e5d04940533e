#include "app/data/models/task_model.h"

CODEC_RECORD_DEFINE(task_model::CheckList);
