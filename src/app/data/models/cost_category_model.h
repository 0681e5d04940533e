#pragma once

#include "app/data/json/codec.h"

// A cost category: the group that cost centres belong to.
struct CostCategoryModel
{
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<bool> isActive;

    template<typename M = CostCategoryModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("business", &M::business), field("_id", &M::id),
                             field("name", &M::name), field("description", &M::description),
                             field("isActive", &M::isActive));
    }
    CODEC_RECORD(CostCategoryModel);
};

// Reads a list, although the name is singular.
QList<CostCategoryModel> costCategoryModelFromJson(std::string_view text);
