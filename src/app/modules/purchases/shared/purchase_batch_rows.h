#pragma once

#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// One batch of a purchase line while the batch-wise entry is open: the texts its fields show and
// the record it becomes. Held as one, so a batch and its texts are added, removed and renumbered
// together and can never fall out of step.
struct PurchaseBatch
{
    struct PriceText
    {
        QString id;
        QString title;
        QString text;
        bool operator==(const PriceText &) const = default;
    };
    std::array<QString, 3> values; // one per variation type of the product, in its order
    QString quantity;
    QString mrp;
    QString salePrice;
    QString expiry; // "dd-MM-yyyy"
    QList<PriceText> priceGroups;
    // The types, the stored batch's id, the product and the price-group prices as added.
    ProductVariationModel record;
    // A stored batch that fails the checks of an addition is kept, with the reason, so the user
    // sees and mends it instead of losing it at Save.
    QString flag;

    bool operator==(const PurchaseBatch &) const = default;
};

namespace purchase_batch {

// The product's variation types a batch gives values of, in order: at most three.
QList<VariationModel> typesOf(const ProductModel &product);
// The values a stored batch shows at each place ("" where it has none).
std::array<QString, 3> valuesOf(const ProductVariationModel &batch);
// The batch's value at place `i` (0 to 2).
template<typename Record>
auto *position(Record &record, int i)
{
    switch (i) {
    case 0: return &record.variation1;
    case 1: return &record.variation2;
    default: return &record.variation3;
    }
}

} // namespace purchase_batch

// The rows of a batch-wise entry, the purchase's and the return's: the row the next batch is typed
// into and the batches entered so far.
class PurchaseBatchRows
{
public:
    Rx<PurchaseBatch> entryRow;
    RxList<PurchaseBatch> variationLines;
    int decimalPoints = 2;

    void removeVariationLine(qsizetype index);
    void resetVariationDependencies();

    // The batches as a line gets them, or the refusal naming the batch and the field at fault.
    struct Saved
    {
        std::optional<QList<ProductVariationModel>> batches;
        QString refusal;
    };

protected:
    // `row` among the batches entered, as `record`, flagged with `flag` (empty: none).
    void keep(PurchaseBatch row, ProductVariationModel record, QString flag);
    // Whether the row gives a value for each of the product's variation types.
    static bool valued(const ProductModel &product, const PurchaseBatch &row);
    // The record a row becomes: its value at each of the product's variation types, for the
    // product.
    static ProductVariationModel recordOf(const ProductModel &product, const PurchaseBatch &row);
    // Row `index`'s quantity, MRP and sale price; none, with `refusal` naming the row and the
    // figure that is no number ("Batch 2: Enter a valid number in MRP"). A blank reads as 0
    // unless `strict`.
    static std::optional<std::array<double, 3>> figuresOf(const PurchaseBatch &row, qsizetype index,
                                                          bool strict, QString *refusal);
    // A saved batch of `row` with those figures (quantity, MRP, sale price) and the row's stored
    // batch and product, added to `saved`.
    static void save(QList<ProductVariationModel> &saved, ProductVariationModel record,
                     const PurchaseBatch &row, const std::array<double, 3> &figures);
};
