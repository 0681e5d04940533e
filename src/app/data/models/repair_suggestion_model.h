#pragma once

#include "app/data/json/codec.h"

// A ready-made text the job-sheet entry offers: `type` is "complaints" or "conditions".
struct RepairSuggestionModel
{
    std::optional<QString> id;
    std::optional<QString> type;
    std::optional<QString> title;

    template<typename M = RepairSuggestionModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("type", &M::type),
                             field("title", &M::title));
    }
    CODEC_RECORD(RepairSuggestionModel);
};

QList<RepairSuggestionModel> repairSuggestionModelsFromJson(std::string_view text);
