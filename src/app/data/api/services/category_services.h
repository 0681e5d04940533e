#pragma once

#include "app/data/api/base_api.h"
#include "app/data/models/category_model.h"

// The product categories of the catalogue.
class CategoryServices
{
public:
    // GET "category?<query>" ("isNested=true" for the whole tree, each category with its
    // children): the reply's "data" list. A failure has been shown when it comes back.
    static QCoro::Task<api::Result<QList<CategoryModel>>> getCategory(QString query);
};
