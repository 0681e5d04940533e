#pragma once

// What the routes of the products, their categories and labels are opened with (app/routes/route.h
// says how route arguments work). An area that opens one of them includes this header, never the
// feature that shows it.

#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/routes/route_names.h"

#include <QString>

#include <functional>
#include <optional>

namespace route_args {

// "/print-labels": a purchase whose purchased batches become label lines, or a product to add
// as if chosen in the page's search (the product detail screen hands its product so).
struct PrintLabels
{
    std::optional<PurchaseModel> purchase;
    std::optional<ProductModel> product;
};

// "/print-labels-v2": a purchase whose purchased batches become label lines.
struct PrintLabelsV2
{
    std::optional<PurchaseModel> purchase;
};

// "/product-detail": the product, by its id.
struct ProductDetail
{
    QString id;
};

// "/product-info": the code looked up, a product's SKU or a batch's sub-SKU.
struct ProductInfo
{
    QString sku;
};

// "/add-product": the product to edit (none for a new one); `onClose` runs when the form goes,
// saved or not (the list that opened it reloads).
struct AddProduct
{
    std::function<void()> onClose;
    std::optional<ProductModel> product;
};

// "/add-category": the category to edit by its id (`isEdit`), or a new one; `onClose` runs when
// the form goes, saved or not.
struct AddCategory
{
    std::function<void()> onClose;
    bool isEdit = false;
    QString id;
};

} // namespace route_args
