#include "app/data/models/reminder_model.h"

CODEC_RECORD_DEFINE(reminder_model::Recurrence);
CODEC_RECORD_DEFINE(ReminderModel);
