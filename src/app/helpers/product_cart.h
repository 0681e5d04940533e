#pragma once

#include "app/core/rx.h"
#include "app/data/models/product_model.h"

// The cart of the small selling screens, as the catalogue's pages put batches into it and show
// its count; offered by type by whoever keeps the cart (provided::find<ProductCart>()).
class ProductCart
{
public:
    virtual ~ProductCart() = default;
    // Changes with every line added, raised or removed.
    virtual const RxBase &lineChanges() const = 0;
    // The number of lines.
    virtual qsizetype getCartCount() const = 0;
    // A batch already in the cart goes up by one; another becomes a line of one.
    virtual void addProductHandler(const ProductModel &product,
                                   const ProductVariationModel &batch) = 0;
};
