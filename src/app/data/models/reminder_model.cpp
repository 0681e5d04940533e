#include "app/data/models/reminder_model.h"

CODEC_RECORD_DEFINE(reminder_model::Recurrence);
CODEC_RECORD_DEFINE(ReminderModel);

QList<ReminderModel> reminderModelsFromJson(std::string_view text)
{
    return codec::listFromJson<ReminderModel>(text);
}
