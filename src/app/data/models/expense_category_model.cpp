#include "app/data/models/expense_category_model.h"

CODEC_RECORD_DEFINE(ExpenseCategoryModel);

std::string expenseCategoryModelToJson(const ExpenseCategoryModel &category)
{
    return codec::encode(codec::write(category));
}
