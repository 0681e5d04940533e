#include "app/data/models/repair_suggestion_model.h"

CODEC_RECORD_DEFINE(RepairSuggestionModel);

QList<RepairSuggestionModel> repairSuggestionModelsFromJson(std::string_view text)
{
    return codec::listFromJson<RepairSuggestionModel>(text);
}
