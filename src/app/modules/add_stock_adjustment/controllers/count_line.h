#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/entry_figure.h"

#include <QString>

#include <optional>

// One counted variation as the user edits it: its figures as EntryFigures, the number read once
// where the cell writes it or the program sets it, beside the text the row shows; the difference,
// the value and the save read the numbers, each what its text says, so what is sent is what the
// row shows. The entry row is a line of the same kind, not yet added.
struct CountLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation;
    QString sku;
    QString productName;
    EntryFigure physicalQuantity;
    EntryFigure bookQuantity;
    EntryFigure diffQuantity;
    EntryFigure unitPurchaseCostExc; // not shown

    bool operator==(const CountLine &) const = default;
};
