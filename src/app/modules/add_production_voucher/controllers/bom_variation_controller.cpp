#include "app/modules/add_production_voucher/controllers/bom_variation_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/services/product_services.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

BomVariationController::BomVariationController(QObject *parent)
    : QObject(parent)
{}

QList<BomVariationController::Variation>
BomVariationController::merged(QList<Variation> rows, const QList<ProductVariationModel> &inStock)
{
    for (const ProductVariationModel &batch : inStock) {
        const QString id = batch.id.value_or(QString());
        auto held = std::find_if(rows.begin(), rows.end(), [&](const Variation &row) {
            return row.variation && !id.isEmpty() && row.variation->id == batch.id;
        });
        if (held != rows.end()) {
            held->availableStock = batch.inStock;
            continue;
        }
        Variation row;
        row.variation = batch;
        row.quantity = 0.0;
        row.availableStock = batch.inStock;
        rows.append(std::move(row));
    }
    return rows;
}

QCoro::Task<> BomVariationController::setDataOnInit(QList<Variation> batches, ProductModel product,
                                                    QString locationId)
{
    batchesOnOpen = batches;
    batchRows.assign(batches);
    QPointer self(this);
    BusyGuard busy(isLoading);
    const api::Result<QList<ProductVariationModel>> found =
        co_await ProductServices::searchProductVariationsAt(product.id.value_or(QString()),
                                                            locationId);
    if (!found)
        api::failureToast(found.error());
    if (!self)
        co_return;
    if (!found || found->isEmpty()) {
        snackbarV2(AlertType::error, u"No Batches Available For This Product (%1)"_s.arg(
                                         product.sku.value_or(QString())));
        co_return;
    }
    batchRows.assign(merged(batchRows.get(), *found));
}

void BomVariationController::setConsumption(qsizetype row, const QString &text)
{
    static const QRegularExpression shape(u"^(\\d+\\.?\\d*|\\.\\d+)$"_s);
    const QString trimmed = text.trimmed();
    if (row < 0 || row >= batchRows.size() || !shape.match(trimmed).hasMatch())
        return;
    Variation changed = batchRows.at(row);
    changed.quantity = trimmed.toDouble();
    batchRows.replace(row, std::move(changed));
}

QList<BomVariationController::Variation> BomVariationController::saveResult() const
{
    QList<Variation> kept;
    for (const Variation &row : batchRows.get())
        if (row.quantity && *row.quantity > 0)
            kept.append(row);
    return kept;
}
