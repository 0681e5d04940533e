#include "app/data/models/tax_scheme_model.h"

CODEC_RECORD_DEFINE(TaxSchemeModel);

QList<TaxSchemeModel> taxSchemeModelsFromJson(std::string_view text)
{
    return codec::listFromJson<TaxSchemeModel>(text);
}
