#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QString>

#include <optional>

// One line of a stock transfer as the user edits it: the product and the batch it moves, and
// the texts its cells show. The texts are what the totals add up and what is saved, so what is
// sent is always what the row shows. The entry row is a line of the same kind, not yet added.
struct TransferLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation; // the batch at the From location
    // The destination's batch the server paired with a stored line; kept through an edit.
    std::optional<QString> toVariationId;
    QString sku;
    QString productName;
    QString quantity = QStringLiteral("1");
    QString unitCostBeforeTax = QStringLiteral("0");
    QString unitMrp = QStringLiteral("0");
    QString unitPrice = QStringLiteral("0"); // the batch's sale price, carried, never shown
    QString lineTotal = QStringLiteral("0");
    QString itemTax = QStringLiteral("0"); // for the whole quantity

    bool operator==(const TransferLine &) const = default;
};
