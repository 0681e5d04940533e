#pragma once

#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/modules/purchases/shared/purchase_batch_rows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The batch-wise entry of one return line: which of the product's stored batches go back, how
// many of each and at which MRP and sale price. A batch is never made up here: every row carries
// the id of a stored batch, picked in the batch picker or taken from the line. Talks to no
// server and shows nothing: each handler returns the refusal to show (empty when it went through).
// The entry row's `record` holds the picked stored batch.
class PurchaseReturnBatches : public PurchaseBatchRows
{
public:
    // The stored batch picked for the entry row, none until one is.
    Rx<std::optional<ProductVariationModel>> variationId;

    // Fills the rows from a line's `batches`; one that fails a check is kept, flagged with its
    // reason, so the user mends it instead of losing it. For a new line, the entry row takes the
    // item entry row's MRP and price. Returns the refusals met.
    QStringList load(const ProductModel &product, const QList<ProductVariationModel> &batches,
                     bool isNewLine, const QString &mrp, const QString &salePrice);
    // The entry row as a new row, of stored batch `id` (none: the picked one).
    QString addVariationDependenciesHandler(const ProductModel &product,
                                            const std::optional<QString> &id,
                                            bool resetToLastPrice = false);
    void restVariationStaticHandler(bool resetToLastPrice);
    // A stored batch picked for the entry row (`isStatic`) or for row `index`: its id, sub-SKU,
    // prices and values shown; the row's quantity is left as typed.
    void pick(const ProductVariationModel &batch, bool isStatic, qsizetype index = -1);
    // The batches as the line gets them, or the refusal naming the row and the field that is no
    // number; nothing is emptied then.
    Saved saveVariationsHandler();

private:
    QString refusalFor(const ProductModel &product, const PurchaseBatch &row,
                       const std::optional<QString> &id) const;
    void append(const ProductModel &product, PurchaseBatch row, const QString &id,
                const std::optional<QString> &subSku, QString flag);
    QString fixed(std::optional<double> value) const;
};
