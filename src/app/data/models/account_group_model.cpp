#include "app/data/models/account_group_model.h"

CODEC_RECORD_DEFINE(AccountGroupModel);
