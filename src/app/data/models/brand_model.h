#pragma once

#include "app/data/json/codec.h"

// A product brand.
struct BrandModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> business;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = BrandModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name),
                             field("image", &M::image), field("business", &M::business),
                             field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(BrandModel);
};

QList<BrandModel> brandModelsFromJson(std::string_view text);
