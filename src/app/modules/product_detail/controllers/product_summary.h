#pragma once

#include "app/data/models/multi_select_item.h"
#include "app/data/models/product_model.h"

#include <QList>
#include <QString>

#include <optional>

// What the product's pages say of its prices, worked out from its batches (variation lines).
struct ProductInfo
{
    std::optional<QString> salePrice;
    std::optional<QString> purchasePrice;
    std::optional<QString> mrp;

    bool operator==(const ProductInfo &) const = default;
};

namespace product_summary {

// "99.5 - 150.0": the smallest and the largest value in their shortest decimal form, a whole
// number keeping ".0"; "0.0 - 0.0" for none.
QString getMaxMinValues(const QList<double> &values);

// A variable product: the range of each price over every batch (an absent price counts as 0).
// Any other: the first batch's prices at two decimals, absent where the batch has none when
// `absentStaysAbsent`, "0.00" otherwise; nothing without batches.
std::optional<ProductInfo> priceTexts(const ProductModel &product, bool absentStaysAbsent);

// "15% off", "5-20% off": the range of the batches' discounts on their MRP, over the batches
// that have both prices; "0% off" when none is counted or none sells under its MRP.
QString discountRange(const ProductModel &product);

// The largest discount of a batch on its MRP in whole percent ("25"); never below 0.
QString maxDiscountPercentage(const ProductModel &product);
// The largest MRP of the batches at two decimals ("200.00"; "0.00" without one above 0).
QString maxMrp(const ProductModel &product);

// "Size: M" of one variation slot; empty without a variation type.
QString variationPart(const std::optional<product_variation_model::Variation> &slot);
// The batch's variation values as the exports write them: " Size:M \nColour:Red , Fit:Slim".
QString variationText(const ProductVariationModel &line);

// Whether the signed-in user may see purchase costs ("View Product Purchase Cost").
bool canViewPurchaseCost();
// The signed-in user's own locations as the location filter's choices (key the name, value the
// id): what the product pages start from.
QList<MultiSelectItem> ownLocationChoices();
// The ids of the chosen locations, in order.
QStringList chosenIds(const QList<MultiSelectItem> &chosen);

} // namespace product_summary
