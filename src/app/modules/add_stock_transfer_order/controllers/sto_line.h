#pragma once

#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"
#include "app/widgets/entry_figure.h"

#include <QString>

// One line of the order as the user drafts it: the product, the batch lines it moves, and its
// figures as EntryFigures (the number read once where a cell writes it or the program works it
// out, beside the text the cell shows), held together so that a line and its cells never part (a
// removed line takes its cells with it). The totals and the body add the numbers, and each is
// what its text says, so what is sent is what the row shows. The entry row is a line of the same
// kind, not yet added.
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
    EntryFigure quantity{1, QStringLiteral("1")};
    EntryFigure unitCostBeforeTax;
    EntryFigure unitCostIncTax;
    EntryFigure lineTotal;
    EntryFigure unitMrp;
    EntryFigure unitPrice;
    EntryFigure unitPriceIncTax;
    EntryFigure itemTax;

    bool operator==(const StoLine &) const = default;
};
