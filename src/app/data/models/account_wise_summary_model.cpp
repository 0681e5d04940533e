#include "app/data/models/account_wise_summary_model.h"

CODEC_RECORD_DEFINE(AccountWiseSummaryModel);
