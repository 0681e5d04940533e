#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QString>

#include <optional>

// One line of a sales return as the user edits it: the product and batch it returns and the
// texts its cells show. The texts are what the totals add up and what is saved (a blank text
// counts as 0), so a line's figures can never drift from what its row shows. The entry row at
// the foot of the table is a line of the same kind, not yet in the cart.
struct ReturnLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation; // the batch
    QString sku;                                    // typed in the entry row only
    QString productName;
    QString quantity = QStringLiteral("1");
    QString unitPrice = QStringLiteral("0"); // before the line's discount
    QString lineDiscountType = QStringLiteral("fixed");
    QString lineDiscountAmount = QStringLiteral("0"); // per unit
    QString unitMrp = QStringLiteral("0");
    QString itemTax = QStringLiteral("0");
    QString subTotal = QStringLiteral("0");
    QString sellLineNote;
    bool isHidden = false;
    double unitPurchasePrice = 0;

    bool operator==(const ReturnLine &) const = default;

    // "name : value" of each named variation attribute of the batch (the first one decides
    // whether there are any), for the box under the product's name.
    QStringList variationTexts() const;
};
