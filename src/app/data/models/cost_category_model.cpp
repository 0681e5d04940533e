#include "app/data/models/cost_category_model.h"

CODEC_RECORD_DEFINE(CostCategoryModel);

QList<CostCategoryModel> costCategoryModelFromJson(std::string_view text)
{
    return codec::listFromJson<CostCategoryModel>(text);
}
