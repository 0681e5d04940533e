#include "app/data/models/account_model.h"

CODEC_RECORD_DEFINE(account_model::Address);
CODEC_RECORD_DEFINE(AccountModel);
