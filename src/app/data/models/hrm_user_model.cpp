#include "app/data/models/hrm_user_model.h"

CODEC_RECORD_DEFINE(hrm_user_model::EntAddress);
CODEC_RECORD_DEFINE(hrm_user_model::Attachment);
CODEC_RECORD_DEFINE(HrmUserModel);
