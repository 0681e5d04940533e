#pragma once

#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Which batch a journal line of a product takes. A consumed line takes a batch in stock at the
// consumed location; a generated line of a plain product takes the product's batch at the
// generated location, and a batch-managed or variable product (or one without a batch there)
// gets a new batch at the generated location, copied from one the user picks.
namespace journal_batch {

inline constexpr QStringView consumed = u"Consumed";
inline constexpr QStringView generated = u"Generated";

struct Choice
{
    // Taken without a question.
    std::optional<ProductVariationModel> taken;
    // Else the batches the user picks from (none: the choice was refused).
    QList<ProductVariationModel> candidates;
    // The picked batch is copied as a new one at the generated location.
    bool copyAsNew = false;
    // The price a line takes includes the purchase tax.
    bool withTax = true;
    QString refusal;
};

struct Locations
{
    QString consumedId;
    QString consumedName;
    QString generatedId;
};

Choice choose(QStringView type, const ProductModel &product, const Locations &at);

// A new batch at `location` carrying the picked one's variation values, prices and expiry; it has
// no id, so the server makes it.
ProductVariationModel newBatchAt(const ProductVariationModel &picked, const QString &location);

// The unit price a line takes from its batch: the purchase price before tax, with its tax when
// the choice says so; absent prices count 0.
double priceOf(const ProductVariationModel &batch, bool withTax);

} // namespace journal_batch
