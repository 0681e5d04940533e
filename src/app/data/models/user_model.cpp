#include "app/data/models/user_model.h"

CODEC_RECORD_DEFINE(UserModel);
