#include "app/data/models/day_register_model.h"

CODEC_RECORD_DEFINE(DayRegisterModel);
