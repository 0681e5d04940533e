#include "app/data/models/financial_year_model.h"

CODEC_RECORD_DEFINE(FinancialYearModel);
