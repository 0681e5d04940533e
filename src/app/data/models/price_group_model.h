#pragma once

#include "app/data/json/codec.h"

// A price group: a named price list that accounts buy at and variation lines carry prices for.
struct PriceGroupModel
{
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<bool> isActive;

    template<typename M = PriceGroupModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("title", &M::title),
                             field("description", &M::description),
                             field("isActive", &M::isActive));
    }
    CODEC_RECORD(PriceGroupModel);
};

QList<PriceGroupModel> priceGroupModelsFromJson(std::string_view text);
