#pragma once

#include "app/data/api/base_api.h"
#include "app/data/models/product_model.h"
#include "app/data/models/unit_model.h"

// The product searches of the catalogue.
class ProductServices
{
public:
    // GET "product/search?search=<text trimmed>[&sku=<sku>][&category=<category>]&location=<the
    // session's selected location>": the matching products, the reply's "data" list. A failure
    // has been shown (the REST client's toast) when it comes back.
    static QCoro::Task<api::Result<QList<ProductModel>>>
    searchProducts(QString text, QString sku = {}, QString category = {});
    // GET "unit?search=<text trimmed>": the matching units, the reply's "data" list; a failure
    // has been shown.
    static QCoro::Task<api::Result<QList<UnitModel>>> getUnits(QString text);
};
