#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/widgets/entry_figure.h"

#include <QString>

#include <optional>

// One consumed or generated variation as the user edits it, its figures as EntryFigures: the
// number read once where the cell writes it or the program sets it, beside the text the row
// shows. The numbers, each what its text says, are what the totals add up and what is saved, so
// the journal sent is the journal shown. The entry row is a line of the same kind, not yet added.
struct JournalLine
{
    QString actionType = QStringLiteral("Generated");
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation;
    QString productName;
    EntryFigure quantity = EntryFigure::shown(QString());
    EntryFigure price = EntryFigure::shown(QString());
    EntryFigure subTotal = EntryFigure::shown(QString());

    QString sku() const { return variation ? variation->subSku.value_or(QString()) : QString(); }
    bool operator==(const JournalLine &) const = default;
};
