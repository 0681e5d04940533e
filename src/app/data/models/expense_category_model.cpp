#include "app/data/models/expense_category_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(ExpenseCategoryModel);

std::string expenseCategoryModelToJson(const ExpenseCategoryModel &category)
{
    return codec::encodeRecord(category);
}
