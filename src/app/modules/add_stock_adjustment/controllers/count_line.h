#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QString>

#include <optional>

// One counted variation as the user edits it: the texts its row shows are what the difference,
// the value and the save read, so what is sent is what the row shows. The entry row is a line of
// the same kind, not yet added.
struct CountLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation;
    QString sku;
    QString productName;
    QString physicalQuantity = QStringLiteral("0");
    QString bookQuantity = QStringLiteral("0");
    QString diffQuantity = QStringLiteral("0");
    QString unitPurchaseCostExc = QStringLiteral("0"); // not shown

    bool operator==(const CountLine &) const = default;
};
