#include "app/modules/purchases/shared/purchase_batch_rows.h"

#include "app/helpers/entry_screen.h"

using namespace Qt::StringLiterals;

using purchase_batch::position;
using purchase_batch::typesOf;

QList<VariationModel> purchase_batch::typesOf(const ProductModel &product)
{
    QList<VariationModel> types = product.variations.value_or(QList<VariationModel>{});
    // A batch carries at most three values.
    if (types.size() > 3)
        types.resize(3);
    return types;
}

std::array<QString, 3> purchase_batch::valuesOf(const ProductVariationModel &batch)
{
    std::array<QString, 3> values;
    for (int i = 0; i < 3; ++i) {
        const std::optional<product_variation_model::Variation> &given = *position(batch, i);
        values[size_t(i)] = given ? given->value.value_or(QString()) : QString();
    }
    return values;
}

void PurchaseBatchRows::removeVariationLine(qsizetype index)
{
    if (index >= 0 && index < variationLines.size())
        variationLines.removeAt(index);
}

void PurchaseBatchRows::resetVariationDependencies()
{
    variationLines.clear();
}

void PurchaseBatchRows::keep(PurchaseBatch row, ProductVariationModel record, QString flag)
{
    row.record = std::move(record);
    row.flag = std::move(flag);
    variationLines.append(std::move(row));
}

bool PurchaseBatchRows::valued(const ProductModel &product, const PurchaseBatch &row)
{
    const qsizetype types = typesOf(product).size();
    for (qsizetype i = 0; i < types; ++i) {
        if (row.values[size_t(i)].trimmed().isEmpty())
            return false;
    }
    return true;
}

ProductVariationModel PurchaseBatchRows::recordOf(const ProductModel &product,
                                                  const PurchaseBatch &row)
{
    const QList<VariationModel> types = typesOf(product);
    ProductVariationModel record;
    for (int i = 0; i < 3; ++i) {
        product_variation_model::Variation value;
        if (i < types.size()) {
            value.id = types.at(i);
            value.value = row.values[size_t(i)];
        }
        *position(record, i) = value;
    }
    record.product = product.id;
    return record;
}

std::optional<std::array<double, 3>> PurchaseBatchRows::figuresOf(const PurchaseBatch &row,
                                                                  qsizetype index, bool strict,
                                                                  QString *refusal)
{
    const std::pair<const QString *, QStringView> figures[] = {
        {&row.quantity, u"Quantity"}, {&row.mrp, u"MRP"}, {&row.salePrice, u"Sale Price"}};
    std::array<double, 3> values{};
    for (size_t f = 0; f < values.size(); ++f) {
        const QString &text = *figures[f].first;
        const std::optional<double> value =
            strict ? entry_screen::strictNumber(text) : entry_screen::number(text.trimmed());
        if (!value) {
            *refusal = u"Batch "_s + QString::number(index + 1) + u": "_s +
                       entry_screen::notANumber(figures[f].second);
            return std::nullopt;
        }
        values[f] = *value;
    }
    return values;
}

void PurchaseBatchRows::save(QList<ProductVariationModel> &saved, ProductVariationModel record,
                             const PurchaseBatch &row, const std::array<double, 3> &figures)
{
    record.id = row.record.id;
    record.product = row.record.product;
    record.purchaseQty = figures[0];
    record.mrpInc = figures[1];
    record.salePriceInc = figures[2];
    saved.append(std::move(record));
}
