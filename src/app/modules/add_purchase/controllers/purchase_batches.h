#pragma once

#include "app/data/models/price_group_model.h"
#include "app/modules/purchases/shared/purchase_batch_rows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The batch-wise entry of one purchase line. Talks to no server and shows nothing: each handler
// returns the refusal to show (empty when it went through).
class PurchaseBatches : public PurchaseBatchRows
{
public:
    QList<PriceGroupModel> priceGroups;

    // Fills the batches from a line's `batches` (each checked as an addition; a refused one is
    // kept, flagged) and, for a new line, the entry row from the item entry row's figures and the
    // product's last price-group prices. Returns the refusals met.
    QStringList load(const ProductModel &product, const QList<ProductVariationModel> &batches,
                     bool isNewLine, const QString &quantity, const QString &mrp,
                     const QString &salePrice,
                     const QList<product_variation_model::PriceGroupLines> &lastPriceGroupLines);
    QString addVariationDependenciesHandler(const ProductModel &product,
                                            const std::optional<QString> &id,
                                            bool resetToLastPrice = false);
    void restVariationStaticHandler(bool resetToLastPrice);
    // The batches as the line gets them, or the refusal naming the batch and the field that is
    // unreadable; nothing is emptied then.
    Saved saveVariationsHandler();

private:
    QList<PurchaseBatch::PriceText>
    priceTexts(const QList<product_variation_model::PriceGroupLines> &lines) const;
    QString refusalFor(const ProductModel &product, const PurchaseBatch &row) const;
    void append(const ProductModel &product, PurchaseBatch row, const std::optional<QString> &id,
                QString flag);
};
