#include "app/modules/add_stock_journal/controllers/journal_batch.h"

using namespace Qt::StringLiterals;

namespace journal_batch {

Choice choose(QStringView type, const ProductModel &product, const Locations &at)
{
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    const QString noBatches = u"This product does not have any variations"_s;
    if (type == consumed) {
        if (batches.isEmpty())
            return {.refusal = noBatches};
        QList<ProductVariationModel> inStock;
        for (const ProductVariationModel &b : batches)
            if (b.location == at.consumedId && b.inStock.value_or(0) > 0)
                inStock.append(b);
        if (inStock.isEmpty())
            return {.refusal = u"This product is not available at "_s + at.consumedName};
        if (inStock.size() == 1)
            return {.taken = inStock.first()};
        return {.candidates = inStock};
    }
    if (type == generated) {
        std::optional<ProductVariationModel> there;
        for (const ProductVariationModel &b : batches)
            if (b.location == at.generatedId)
                there = b;
        const bool plain =
            product.stockManagementMethod.value_or(QString()) != u"Batch" && !product.isVariable;
        if (there && plain)
            return {.taken = there, .withTax = false};
        if (batches.isEmpty())
            return {.refusal = noBatches};
        return {.candidates = batches, .copyAsNew = true};
    }
    return {.refusal = u"Please select Type of Line"_s};
}

ProductVariationModel newBatchAt(const ProductVariationModel &picked, const QString &location)
{
    ProductVariationModel batch;
    batch.variation1 = picked.variation1;
    batch.variation2 = picked.variation2;
    batch.variation3 = picked.variation3;
    batch.purchasePriceExc = picked.purchasePriceExc;
    batch.purchasePriceTax = picked.purchasePriceTax;
    batch.mrpInc = picked.mrpInc;
    batch.salePriceInc = picked.salePriceInc;
    batch.expiresOn = picked.expiresOn;
    batch.location = location;
    return batch;
}

double priceOf(const ProductVariationModel &batch, bool withTax)
{
    return batch.purchasePriceExc.value_or(0) + (withTax ? batch.purchasePriceTax.value_or(0) : 0);
}

} // namespace journal_batch
