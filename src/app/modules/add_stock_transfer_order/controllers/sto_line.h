#pragma once

#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"

#include <QString>

// One line of the order as the user drafts it: the product, the batch lines it moves, and the
// texts its cells show, held together so that a line and its cells never part (a removed line
// takes its cells with it). The entry row is a line of the same kind, not yet added.
struct StoLine
{
    std::optional<ProductModel> product;
    // The entry row's variation at the source location.
    std::optional<ProductVariationModel> variation;
    QList<stock_transfer_order::VariationLine> variationLines;
    // The product cell is a product search while true.
    bool editMode = false;
    QString sku;
    QString productName;
    QString quantity = QStringLiteral("1");
    QString unitCostBeforeTax = QStringLiteral("0");
    QString unitCostIncTax = QStringLiteral("0");
    QString lineTotal = QStringLiteral("0");
    QString unitMrp = QStringLiteral("0");
    QString unitPrice = QStringLiteral("0");
    QString unitPriceIncTax = QStringLiteral("0");
    QString itemTax = QStringLiteral("0");

    bool operator==(const StoLine &) const = default;
};
