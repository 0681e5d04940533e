#include "app/data/models/quotation_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(quotation_model::ItemLine);
CODEC_RECORD_DEFINE(QuotationModel);

QList<QuotationModel> quotationModelsFromJson(std::string_view text)
{
    return codec::listFromJson<QuotationModel>(text);
}

std::string quotationModelToJson(const QuotationModel &quotation)
{
    return codec::encodeRecord(quotation);
}
