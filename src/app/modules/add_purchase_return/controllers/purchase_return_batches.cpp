#include "app/modules/add_purchase_return/controllers/purchase_return_batches.h"

#include "app/helpers/entry_screen.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;
using purchase_batch::position;
using purchase_batch::valuesOf;

namespace {

// The name a refusal gives a row: its sub-SKU, or its place.
QString rowName(const PurchaseBatch &row, qsizetype index)
{
    const QString subSku = row.record.subSku.value_or(QString());
    return subSku.isEmpty() ? u"Batch "_s + QString::number(index + 1) : subSku;
}

} // namespace

QString PurchaseReturnBatches::fixed(std::optional<double> value) const
{
    return formatting::amount(value.value_or(0), decimalPoints);
}

QStringList PurchaseReturnBatches::load(const ProductModel &product,
                                        const QList<ProductVariationModel> &batches, bool isNewLine,
                                        const QString &mrp, const QString &salePrice)
{
    QStringList refusals;
    for (const ProductVariationModel &batch : batches) {
        PurchaseBatch row;
        row.quantity = fixed(batch.purchaseQty);
        row.mrp = fixed(batch.mrpInc);
        row.salePrice = fixed(batch.salePriceInc);
        row.values = valuesOf(batch);
        const QString refusal = refusalFor(product, row, batch.id);
        if (!refusal.isEmpty())
            refusals.append(refusal);
        append(product, row, batch.id.value_or(QString()), batch.subSku, refusal);
    }
    restVariationStaticHandler(false);
    if (isNewLine) {
        entryRow.update([&](PurchaseBatch &row) {
            row.mrp = mrp;
            row.salePrice = salePrice;
        });
    }
    return refusals;
}

QString PurchaseReturnBatches::refusalFor(const ProductModel &product, const PurchaseBatch &row,
                                          const std::optional<QString> &id) const
{
    if (row.quantity.isEmpty() || row.mrp.isEmpty() || row.salePrice.isEmpty())
        return u"Fill All The Fields"_s;
    if (!id || id->isEmpty())
        return u"Select a Variation / Batch item first"_s;
    if (!valued(product, row))
        return u"Add Variation Values"_s;
    return {};
}

void PurchaseReturnBatches::append(const ProductModel &product, PurchaseBatch row,
                                   const QString &id, const std::optional<QString> &subSku,
                                   QString flag)
{
    ProductVariationModel record = recordOf(product, row);
    record.id = id;
    record.subSku = subSku;
    keep(std::move(row), std::move(record), std::move(flag));
}

QString PurchaseReturnBatches::addVariationDependenciesHandler(const ProductModel &product,
                                                               const std::optional<QString> &id,
                                                               bool resetToLastPrice)
{
    std::optional<QString> batchId = id;
    std::optional<QString> subSku;
    if (!batchId && variationId()) {
        batchId = variationId()->id;
        subSku = variationId()->subSku;
    }
    const PurchaseBatch &row = entryRow();
    QString refusal = refusalFor(product, row, batchId);
    if (!refusal.isEmpty())
        return refusal;
    // A quantity of blanks is no quantity: it would go to the server as typed.
    const std::pair<const QString *, QStringView> figures[] = {
        {&row.quantity, u"Quantity"}, {&row.mrp, u"MRP"}, {&row.salePrice, u"Sale Price"}};
    for (const auto &[text, caption] : figures) {
        if (!entry_screen::strictNumber(*text)) {
            PurchaseBatch named = row;
            named.record.subSku = subSku;
            return rowName(named, variationLines.size()) + u": "_s +
                   entry_screen::notANumber(caption);
        }
    }
    append(product, row, *batchId, subSku, {});
    restVariationStaticHandler(resetToLastPrice);
    return {};
}

void PurchaseReturnBatches::restVariationStaticHandler(bool resetToLastPrice)
{
    const PurchaseBatch *last =
        resetToLastPrice && !variationLines.isEmpty() ? &variationLines().constLast() : nullptr;
    PurchaseBatch row;
    row.quantity = u"1"_s;
    row.mrp = last ? last->mrp : u"0"_s;
    row.salePrice = last ? last->salePrice : u"0"_s;
    entryRow = row;
    variationId = std::nullopt;
}

void PurchaseReturnBatches::pick(const ProductVariationModel &batch, bool isStatic, qsizetype index)
{
    const auto show = [&](PurchaseBatch &row) {
        row.mrp = fixed(batch.mrpInc);
        row.salePrice = fixed(batch.salePriceInc);
        row.values = valuesOf(batch);
    };
    if (isStatic) {
        // The pick first: whoever redraws the row on its new figures reads the batch picked.
        variationId = batch;
        entryRow.update(show);
        return;
    }
    if (index < 0 || index >= variationLines.size())
        return;
    variationLines.update([&](QList<PurchaseBatch> &rows) {
        PurchaseBatch &row = rows[index];
        show(row);
        // The saved values stay those the row was added with; only its batch changes.
        row.record.id = batch.id;
        row.record.subSku = batch.subSku;
        row.flag.clear();
    });
}

PurchaseBatchRows::Saved PurchaseReturnBatches::saveVariationsHandler()
{
    QList<ProductVariationModel> built;
    for (qsizetype i = 0; i < variationLines.size(); ++i) {
        const PurchaseBatch &row = variationLines.at(i);
        // A row loaded without its stored batch goes back from none: it is picked first.
        if (row.record.id.value_or(QString()).isEmpty())
            return {std::nullopt, u"Batch "_s + QString::number(i + 1) +
                                      u": Select a Variation / Batch item first"_s};
        QString refusal;
        const std::optional<std::array<double, 3>> values = figuresOf(row, i, true, &refusal);
        if (!values)
            return {std::nullopt, refusal};
        ProductVariationModel record;
        record.variation1 = row.record.variation1;
        record.variation2 = row.record.variation2;
        record.variation3 = row.record.variation3;
        save(built, std::move(record), row, *values);
    }
    resetVariationDependencies();
    return {built, {}};
}
