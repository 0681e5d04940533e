#include "app/data/models/currency_model.h"

CODEC_RECORD_DEFINE(CurrencyModel);

QList<CurrencyModel> currencyModelsFromJson(std::string_view text)
{
    return codec::listFromJson<CurrencyModel>(text);
}
