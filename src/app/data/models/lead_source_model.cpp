#include "app/data/models/lead_source_model.h"

CODEC_RECORD_DEFINE(LeadSourceModel);

QList<LeadSourceModel> leadSourceModelsFromJson(std::string_view text)
{
    return codec::listFromJson<LeadSourceModel>(text);
}
