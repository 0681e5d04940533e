#include "app/data/models/business_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(Playground);
CODEC_RECORD_DEFINE(business_model::Address);
CODEC_RECORD_DEFINE(OrvanePartnerModel);
CODEC_RECORD_DEFINE(BusinessModel);

QList<BusinessModel> businessModelsFromJson(std::string_view text)
{
    return codec::listFromJson<BusinessModel>(text);
}

std::string businessModelToJson(const BusinessModel &business)
{
    return codec::encodeRecord(business);
}
