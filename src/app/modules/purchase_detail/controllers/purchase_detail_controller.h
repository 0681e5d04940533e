#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/detail_blocks.h"
#include "app/modules/purchases/purchase_family.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// A row of the purchase page's lines grid: a line, or one of the batches bought on it.
using PurchaseDetailRow = detail_blocks::LineRow;

// "/purchase-detail" ("/expense-purchase-detail"): one purchase or purchase return of a
// family, loaded by the id the page was opened with, and for a return the purchase it returns.
// An expense purchase's lines have no batch sub-rows.
class PurchaseDetailController : public QObject
{
    Q_OBJECT
public:
    using Line = purchase_model::ItemLine;

    explicit PurchaseDetailController(const PurchaseFamily &family = PurchaseFamily::stock());

    const PurchaseFamily &family() const { return m_family; }

    api::SingleRecord<PurchaseModel> purchase;
    // A return's purchase, asked after each load of the return; a failure tells nothing.
    api::SingleRecord<PurchaseModel> sourcePurchase;
    // Batch sub-rows under their line (never on an expense purchase's page).
    Rx<bool> showVariationsInfo{true};
    // The small window's lines as the grid (true) or as cards.
    Rx<bool> showItemsAsTable{false};
    const int decimalPoints;
    // The grid's rows of the voucher shown, made again before the page hears of a new voucher
    // or of the switch.
    QList<PurchaseDetailRow> rows;

    // The switch: the rows again, with or without the batches.
    void setShowVariations(bool shown);
    static QList<PurchaseDetailRow> rowsOf(const PurchaseModel &purchase, bool withBatches);

    bool isReturn() const { return purchase().isPurchaseReturn; }
    double paidAmount() const;
    double totalQuantity() const;
    // "Purchase #PUR-0001", "Purchase Return #PR-0001", "Expense Purchases #EXP-0001": the
    // exports' title.
    QString exportTitle() const;

    // The question, then the service (which asks "Delete Purchase", "Delete Expense Purchase");
    // once deleted the page closes and the lists drop the voucher.
    QCoro::Task<> deleteHandler();
    // "Delete Purchase Return" ("Delete Expense Purchase Return") first (told at once), the MPIN,
    // the question.
    QCoro::Task<> deleteReturnVoucherHandler();
    // The payment entry for the supplier, settling this voucher; the page reloads when it closes.
    void addPaymentHandler(QWidget *context);
    // The label page of one line of the voucher (a row's label button).
    void printLineLabels(const QString &lineId) const;

private:
    void finishDelete(std::optional<bool> removed, const QString &id);
    QStringView route() const;

    const PurchaseFamily &m_family;
    QString m_id;
    QString m_sourceId;
};
