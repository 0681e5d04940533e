#include "app/data/models/trial_balance_model.h"

CODEC_RECORD_DEFINE(trial_balance_model::SubItem);
CODEC_RECORD_DEFINE(TrialBalanceModel);
