#include "app/data/models/spares_used_model.h"

CODEC_RECORD_DEFINE(OriginalSpareModel);
CODEC_RECORD_DEFINE(SpareLogModel);
CODEC_RECORD_DEFINE(SparesUsedModel);

QList<SparesUsedModel> sparesUsedModelFromJson(std::string_view text)
{
    return codec::listFromJson<SparesUsedModel>(text);
}
