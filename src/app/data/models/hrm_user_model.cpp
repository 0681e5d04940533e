#include "app/data/models/hrm_user_model.h"

CODEC_RECORD_DEFINE(hrm_user_model::EntAddress);
CODEC_RECORD_DEFINE(hrm_user_model::Attachment);
CODEC_RECORD_DEFINE(HrmUserModel);

QList<HrmUserModel> hrmUserModelsFromJson(std::string_view text)
{
    return codec::listFromJson<HrmUserModel>(text);
}

HrmUserModel hrmUserModelFromJson(std::string_view text)
{
    return codec::read<HrmUserModel>(codec::parseObject(text));
}
