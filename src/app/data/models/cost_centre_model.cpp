#include "app/data/models/cost_centre_model.h"

CODEC_RECORD_DEFINE(CostCentreModel);

QList<CostCentreModel> costCentreModelFromJson(std::string_view text)
{
    return codec::listFromJson<CostCentreModel>(text);
}
