#pragma once

#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/production_voucher_model.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

// "Batch Wise Entry" of one consumed line: the line's batches first (copies, so nothing the
// dialog changes reaches the line before the caller applies its result), then the product's
// other batches in stock at the voucher's source location, in the server's order.
class BomVariationController : public QObject
{
    Q_OBJECT
public:
    using Variation = production_voucher_model::Variation;

    explicit BomVariationController(QObject *parent = nullptr);

    RxList<Variation> batchRows;
    // The line's batches as they were on opening: what Cancel gives back.
    QList<Variation> batchesOnOpen;
    Rx<bool> isLoading{false};

    // The rows from `batches`, then the product's batches in stock at `locationId`; "No Batches
    // Available For This Product (<sku>)" when none came.
    QCoro::Task<> setDataOnInit(QList<Variation> batches, ProductModel product, QString locationId);
    // The rows: `rows` as they are, each batch the server still holds taking its stock in hand,
    // then the server's other batches at 0.
    static QList<Variation> merged(QList<Variation> rows,
                                   const QList<ProductVariationModel> &inStock);

    // A row's "Consumption" as typed: a text that is no number leaves the row as it was.
    void setConsumption(qsizetype row, const QString &text);
    // Save: the rows taken from (a quantity above 0); Cancel: the batches on opening.
    QList<Variation> saveResult() const;
    QList<Variation> cancelResult() const { return batchesOnOpen; }
};
