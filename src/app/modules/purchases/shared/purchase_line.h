#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// One line of a purchase, or of a purchase return, as the user edits it: the product, the
// batches (variations) bought or sent back on it and the texts its cells show. The texts are what
// the totals add up and what is saved (a blank text counts as 0), so a line's figures never drift
// from what its row shows, and a line and its texts are added and removed as one. The entry row
// under the lines is a line of the same kind, not yet in the purchase.
struct PurchaseLine
{
    std::optional<ProductModel> product;
    // The entry row only: the stored variation whose figures filled it.
    std::optional<ProductVariationModel> variation;
    // What the line buys (or returns): one batch of a plain product, the variations of a
    // variable one, the stored batches of a return.
    QList<ProductVariationModel> variations;
    QString sku;
    QString productName;
    QString quantity = QStringLiteral("1");
    QString unitCostBeforeTax = QStringLiteral("0");
    QString unitCostIncTax = QStringLiteral("0");
    QString itemTax = QStringLiteral("0"); // the whole line's
    QString lineTotal = QStringLiteral("0");
    QString unitMrp = QStringLiteral("0");
    QString unitPrice = QStringLiteral("0"); // the selling price the stock is to carry, with tax
    QString unitPriceIncTax = QStringLiteral("0");

    bool operator==(const PurchaseLine &) const = default;
};

namespace purchase_line {

// The line table's captions, which also name a field whose text is no number.
inline constexpr QStringView qtyCaption = u"Qty";
inline constexpr QStringView costCaption = u"Unit Cost (Before Tax)";
inline constexpr QStringView costIncCaption = u"Unit Cost (Inc Tax)";
inline constexpr QStringView lineTotalCaption = u"Line Total";
inline constexpr QStringView mrpCaption = u"MRP";
inline constexpr QStringView priceCaption = u"Unit Selling Price (inc.tax)";

} // namespace purchase_line
