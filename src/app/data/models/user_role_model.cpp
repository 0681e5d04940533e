#include "app/data/models/user_role_model.h"

CODEC_RECORD_DEFINE(UserRoleModel);
