#include "app/data/models/trial_balance_model.h"

CODEC_RECORD_DEFINE(trial_balance_model::SubItem);
CODEC_RECORD_DEFINE(TrialBalanceModel);

QList<TrialBalanceModel> trialBalanceModelFromJson(std::string_view text)
{
    return codec::listFromJson<TrialBalanceModel>(text);
}
