#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/entry_figure.h"

#include <QString>

#include <optional>

// One line of a stock transfer as the user edits it: the product and the batch it moves, and
// its figures as EntryFigures, the number read once where a cell writes it or the program works
// it out, beside the text the cell shows. The numbers are what the totals add up and what is
// saved, and each is what its text says, so what is sent is always what the row shows. The entry
// row is a line of the same kind, not yet added.
struct TransferLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation; // the batch at the From location
    // The destination's batch the server paired with a stored line; kept through an edit.
    std::optional<QString> toVariationId;
    QString sku;
    QString productName;
    EntryFigure quantity{1, QStringLiteral("1")};
    EntryFigure unitCostBeforeTax;
    EntryFigure unitMrp;
    EntryFigure unitPrice; // the batch's sale price, carried, never shown
    EntryFigure lineTotal;
    EntryFigure itemTax; // for the whole quantity

    bool operator==(const TransferLine &) const = default;
};
