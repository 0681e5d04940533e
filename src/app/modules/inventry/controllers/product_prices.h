#pragma once

#include "app/data/models/product_model.h"

// What the inventory's grid and cards read of a product's prices: those of its last variation
// line, the one the product was last bought or priced in.
namespace inventry {

inline const ProductVariationModel *lastLine(const ProductModel &product)
{
    return product.variationLines && !product.variationLines->isEmpty()
               ? &product.variationLines->constLast()
               : nullptr;
}

} // namespace inventry
