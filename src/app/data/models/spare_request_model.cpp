#include "app/data/models/spare_request_model.h"

CODEC_RECORD_DEFINE(spare_request_model::Item);
CODEC_RECORD_DEFINE(spare_request_model::Customer);
CODEC_RECORD_DEFINE(SpareRequestModel);

QList<SpareRequestModel> spareRequestModelsFromJson(std::string_view text)
{
    return codec::listFromJson<SpareRequestModel>(text);
}
