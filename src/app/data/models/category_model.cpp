#include "app/data/models/category_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(CategoryModel);

QList<CategoryModel> categoryModelsFromJson(std::string_view text)
{
    return codec::listFromJson<CategoryModel>(text);
}

std::string categoryModelToJson(const CategoryModel &category)
{
    return codec::encodeRecord(category);
}
