#include "app/data/models/expense_category_model.h"

CODEC_RECORD_DEFINE(ExpenseCategoryModel);
