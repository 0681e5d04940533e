#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/cost_category_model.h"

// A cost centre: a unit that parts of a transaction's amount are assigned to. It goes to the
// server with its whole category object; a category given by its bare id fails the read.
struct CostCentreModel
{
    std::optional<QString> business;
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<CostCategoryModel> parentCategory;
    std::optional<QString> description;
    std::optional<bool> isActive;

    template<typename M = CostCentreModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("business", &M::business), field("_id", &M::id),
                             field("name", &M::name), field("parentCategory", &M::parentCategory),
                             field("description", &M::description),
                             field("isActive", &M::isActive));
    }
    CODEC_RECORD(CostCentreModel);
};

// Reads a list, although the name is singular.
QList<CostCentreModel> costCentreModelFromJson(std::string_view text);
