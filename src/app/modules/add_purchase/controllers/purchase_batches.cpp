#include "app/modules/add_purchase/controllers/purchase_batches.h"

#include "app/helpers/entry_screen.h"
#include "app/utils/form_helper.h"
#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

using purchase_batch::position;
using purchase_batch::typesOf;

QList<PurchaseBatch::PriceText>
PurchaseBatches::priceTexts(const QList<product_variation_model::PriceGroupLines> &lines) const
{
    QList<PurchaseBatch::PriceText> texts;
    for (const PriceGroupModel &group : priceGroups) {
        PurchaseBatch::PriceText text{
            group.id.value_or(QString()), group.title.value_or(u"N/A"_s), {}};
        for (const auto &line : lines) {
            if (line.group && *line.group == text.id) {
                text.text = cleanDoubleValueDecimals(line.price.value_or(0), decimalPoints);
                break;
            }
        }
        texts.append(std::move(text));
    }
    return texts;
}

QStringList
PurchaseBatches::load(const ProductModel &product, const QList<ProductVariationModel> &batches,
                      bool isNewLine, const QString &quantity, const QString &mrp,
                      const QString &salePrice,
                      const QList<product_variation_model::PriceGroupLines> &lastPriceGroupLines)
{
    QStringList refusals;
    for (const ProductVariationModel &batch : batches) {
        // A row of its own: nothing typed into an entry row left open before (an expiry, another
        // product's values) comes into it.
        PurchaseBatch row;
        row.quantity = cleanDoubleValueDecimals(batch.purchaseQty.value_or(0), decimalPoints);
        row.mrp = cleanDoubleValueDecimals(batch.mrpInc.value_or(0), decimalPoints);
        row.salePrice = cleanDoubleValueDecimals(batch.salePriceInc.value_or(0), decimalPoints);
        row.values = purchase_batch::valuesOf(batch);
        if (batch.expiresOn && batch.expiresOn->isValid())
            row.expiry = formatting::date(batch.expiresOn->toLocal().dateTime(), u"dd-MM-yyyy");
        row.priceGroups = priceTexts(
            batch.priceGroupLines.value_or(QList<product_variation_model::PriceGroupLines>{}));
        const QString refusal = refusalFor(product, row);
        if (!refusal.isEmpty())
            refusals.append(refusal);
        append(product, row, batch.id, refusal);
    }
    // The entry row starts empty, for this line's product alone.
    restVariationStaticHandler(false);
    if (isNewLine) {
        entryRow.update([&](PurchaseBatch &row) {
            row.mrp = mrp;
            row.salePrice = salePrice;
            row.quantity = quantity;
            row.priceGroups = priceTexts(lastPriceGroupLines);
        });
    }
    return refusals;
}

QString PurchaseBatches::refusalFor(const ProductModel &product, const PurchaseBatch &row) const
{
    if (!valued(product, row))
        return u"Add Variation Values"_s;
    if (!product.isVariable && !variationLines.isEmpty())
        return u"For batch/price group entry only 1 entry is allowed"_s;
    if (product.isExpiryDateEnabled.value_or(false) &&
        product.isExpiryDateMandatory.value_or(false) && row.expiry.trimmed().isEmpty())
        return u"Please Add Expiry Date First"_s;
    return {};
}

void PurchaseBatches::append(const ProductModel &product, PurchaseBatch row,
                             const std::optional<QString> &id, QString flag)
{
    const QList<VariationModel> types = typesOf(product);
    for (QString &value : row.values)
        value = value.trimmed();
    for (qsizetype i = types.size(); i < 3; ++i)
        row.values[i].clear();
    row.quantity = row.quantity.trimmed().isEmpty() ? u"1"_s : row.quantity.trimmed();
    row.mrp = row.mrp.trimmed().isEmpty() ? u"0"_s : row.mrp.trimmed();
    row.salePrice = row.salePrice.trimmed().isEmpty() ? u"0"_s : row.salePrice.trimmed();
    QList<product_variation_model::PriceGroupLines> lines;
    for (const PurchaseBatch::PriceText &price : row.priceGroups)
        lines.append({price.id, entry_screen::numberOrZero(price.text.trimmed())});
    ProductVariationModel record = recordOf(product, row);
    record.id = id;
    record.priceGroupLines = lines;
    keep(std::move(row), std::move(record), std::move(flag));
}

QString PurchaseBatches::addVariationDependenciesHandler(const ProductModel &product,
                                                         const std::optional<QString> &id,
                                                         bool resetToLastPrice)
{
    QString refusal = refusalFor(product, entryRow());
    if (!refusal.isEmpty())
        return refusal;
    append(product, entryRow(), id, {});
    restVariationStaticHandler(resetToLastPrice);
    return {};
}

void PurchaseBatches::restVariationStaticHandler(bool resetToLastPrice)
{
    const PurchaseBatch *last =
        resetToLastPrice && !variationLines.isEmpty() ? &variationLines().constLast() : nullptr;
    PurchaseBatch row;
    row.priceGroups = priceTexts({});
    if (last) {
        for (PurchaseBatch::PriceText &price : row.priceGroups) {
            for (const PurchaseBatch::PriceText &kept : last->priceGroups) {
                if (kept.id == price.id) {
                    price.text = kept.text;
                    break;
                }
            }
        }
        row.mrp = last->mrp;
        row.salePrice = last->salePrice;
    }
    entryRow = row;
}

PurchaseBatches::Saved PurchaseBatches::saveVariationsHandler()
{
    QList<ProductVariationModel> built;
    for (qsizetype i = 0; i < variationLines.size(); ++i) {
        const PurchaseBatch &row = variationLines.at(i);
        const QString batch = u"Batch "_s + QString::number(i + 1) + u": "_s;
        const auto read = [](const QString &text) { return entry_screen::number(text.trimmed()); };
        ProductVariationModel record;
        QString refusal;
        const std::optional<std::array<double, 3>> values = figuresOf(row, i, false, &refusal);
        if (!values)
            return {std::nullopt, refusal};
        QList<product_variation_model::PriceGroupLines> lines;
        for (const PurchaseBatch::PriceText &price : row.priceGroups) {
            if (price.text.isEmpty())
                continue;
            const std::optional<double> value = read(price.text);
            if (!value)
                return {std::nullopt, batch + entry_screen::notANumber(price.title)};
            lines.append({price.id, *value});
        }
        if (!row.expiry.trimmed().isEmpty()) {
            const std::optional<QDateTime> day = formatting::parseDate(row.expiry.trimmed());
            if (!day)
                return {std::nullopt, batch + u"Enter a valid date in Expiry"_s};
            record.expiresOn = DateTimeValue::local(*day);
        }
        for (int p = 0; p < 3; ++p) {
            const auto &given = *position(row.record, p);
            if (!given || !given->id)
                continue;
            product_variation_model::Variation value;
            value.id = given->id;
            if (!row.values[p].trimmed().isEmpty())
                value.value = row.values[p];
            *position(record, p) = value;
        }
        if (!lines.isEmpty())
            record.priceGroupLines = lines;
        save(built, std::move(record), row, *values);
    }
    resetVariationDependencies();
    return {built, {}};
}
