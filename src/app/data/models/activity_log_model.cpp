#include "app/data/models/activity_log_model.h"

CODEC_RECORD_DEFINE(ActivityLogModel);

QList<ActivityLogModel> activityLogModelsFromJson(std::string_view text)
{
    return codec::listFromJson<ActivityLogModel>(text);
}
