#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/sale_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

// "/sale-detail": one saved sale or sale return, loaded by the id the page was opened with, and
// what can be done with it. The sale is loaded again when an edit of it, or a return of it, is
// saved elsewhere.
class SaleDetailController : public QObject
{
    Q_OBJECT
public:
    using Line = sale_model::ItemLine;

    SaleDetailController();

    // An empty sale until the first reply: not a return, due, no lines.
    api::SingleRecord<SaleModel> sale;
    // The small window's lines: 0 as cards, 1 as the grid.
    Rx<int> selectedView{0};
    const int decimalPoints;

    // The lines grid: "S/n", "SKU", "Item", "Qty", "MRP" (hidden when the business hides MRP),
    // "Price", "Discount", "Tax", "Subtotal".
    static grid::RecordColumns<Line> tableColumns();
    // "SKU (sub-SKU)" and the product's name with its variations, expiry, staff and note.
    static QString skuText(const Line &line);
    static QString itemText(const Line &line);
    static double subTotal(const Line &line);

    // What the sale's figures say.
    bool isReturn() const { return sale().isSaleReturn; }
    double paidAmount() const;
    double totalQuantity() const;
    // "Sale #INV-12", "Sale Return #SR-3": the exports' title.
    QString exportTitle() const;

    // After the MPIN and the question, the sale deleted: the page closes and every list drops
    // it. A refused delete keeps the question; without "Delete Sales" the user is told after the
    // question (the service's check).
    QCoro::Task<> deleteSaleHandler();
    // The right first ("Delete Sales Return", told at once), then the MPIN and the question.
    QCoro::Task<> deleteSaleReturnHandler();
    // The receipt entry for the sale's customer; the sale is loaded again when it closes. A sale
    // without a customer opens nothing.
    void addPaymentHandler(QWidget *context);

private:
    // The page of a sale that is gone closes; every list that shows it drops it.
    void finishDelete(std::optional<bool> removed, const QString &id);

    QString m_id;
};
