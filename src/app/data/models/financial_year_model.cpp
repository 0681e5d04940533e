#include "app/data/models/financial_year_model.h"

CODEC_RECORD_DEFINE(FinancialYearModel);

QList<FinancialYearModel> financialYearsModelFromJson(std::string_view text)
{
    return codec::listFromJson<FinancialYearModel>(text);
}
