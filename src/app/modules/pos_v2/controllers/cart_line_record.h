#pragma once

#include "app/data/models/sale_model.h"

#include <QStringLiteral>

// The record of a batch as a cart takes it in: one unit at `unitPrice` (before and after the
// line's discount, with and without tax alike: the cart's texts carry the figures it edits), the
// batch's MRP, the tax of one unit, a fixed discount of 0 and the batch's purchase price.
inline sale_model::ItemLine cartLineRecord(const ProductModel &product,
                                           const ProductVariationModel &variation, double unitPrice,
                                           double mrp, double tax)
{
    sale_model::ItemLine line;
    line.product = product;
    line.variationId = variation;
    line.quantity = 1;
    line.unitPriceBeforeDiscount = unitPrice;
    line.unitPrice = unitPrice;
    line.unitMrp = mrp;
    line.lineDiscountType = QStringLiteral("fixed");
    line.lineDiscountAmount = 0;
    line.unitPriceIncTax = unitPrice;
    line.unitPriceExcTax = unitPrice;
    line.itemTax = tax;
    line.unitPurchasePrice = variation.purchasePriceExc.value_or(0);
    return line;
}
