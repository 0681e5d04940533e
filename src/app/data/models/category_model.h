#pragma once

#include "app/data/json/codec.h"

// A product category. Categories form a tree: a child has `isChild` and its parent in
// `parentCategory`, and a category may carry its sub-categories in `children`, to any depth.
struct CategoryModel
{
    std::optional<QString> id;
    std::optional<QString> uId;
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<bool> isChild;
    std::optional<bool> isDigitalMenu;
    std::optional<bool> isPosHidden;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    codec::Box<CategoryModel> parentCategory;
    // Null when the server left it out; still written as a list, which the server expects.
    std::optional<QList<CategoryModel>> children;

    template<typename M = CategoryModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("uId", &M::uId), field("business", &M::business),
            field("name", &M::name), field("description", &M::description),
            field("image", &M::image), field("parentCategory", &M::parentCategory),
            field("isChild", &M::isChild), field("isDigitalMenu", &M::isDigitalMenu),
            field("children", &M::children, codec::emptyListWhenNull),
            field("isPosHidden", &M::isPosHidden), field("createdAt", &M::createdAt),
            field("updatedAt", &M::updatedAt));
    }
    CODEC_RECORD(CategoryModel);
};

QList<CategoryModel> categoryModelsFromJson(std::string_view text);

std::string categoryModelToJson(const CategoryModel &category);
