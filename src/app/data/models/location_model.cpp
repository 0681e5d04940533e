#include "app/data/models/location_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(location_model::Address);
CODEC_RECORD_DEFINE(LocationModel);

QList<LocationModel> locationModelsFromJson(std::string_view text)
{
    return codec::listFromJson<LocationModel>(text);
}

std::string locationModelToJson(const LocationModel &location)
{
    return codec::encodeRecord(location);
}
