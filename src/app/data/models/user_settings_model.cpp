#include "app/data/models/user_settings_model.h"

CODEC_RECORD_DEFINE(SecuritySettings);
CODEC_RECORD_DEFINE(UserSettingsModel::PosSettings);
CODEC_RECORD_DEFINE(UserSettingsModel);
