#pragma once

#include "app/data/models/product_variation_model.h"

#include <QList>
#include <QString>

namespace stock_batch {

// The batch a line starts from when its product holds no stock line where the document moves it
// (or, in a batch-wise purchase, none is to be reused): no id, no stock, priced as the last of
// `pricedFrom` (the product's stock lines, the latest last) or at 0 when there is none. Every
// entry that starts a line from no stock (the purchase family, the purchase import, the stock
// transfer order) makes it by this one rule.
inline ProductVariationModel blank(const QList<ProductVariationModel> &pricedFrom = {})
{
    ProductVariationModel batch;
    batch.inStock = 0;
    batch.purchasePriceExc = 0;
    batch.purchasePriceTax = 0;
    batch.mrpInc = 0;
    batch.salePriceInc = 0;
    if (!pricedFrom.isEmpty()) {
        const ProductVariationModel &latest = pricedFrom.last();
        batch.mrpInc = latest.mrpInc;
        batch.purchasePriceExc = latest.purchasePriceExc;
        batch.purchasePriceTax = latest.purchasePriceTax;
        batch.salePriceInc = latest.salePriceInc;
    }
    return batch;
}

// The stock line a new line of `lines`' product starts from at `location`: the latest of them
// there, else a blank one priced as the latest of all.
inline ProductVariationModel startingAt(const QList<ProductVariationModel> &lines,
                                        const QString &location)
{
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->location.value_or(QString()) == location)
            return *it;
    }
    return blank(lines);
}

} // namespace stock_batch
