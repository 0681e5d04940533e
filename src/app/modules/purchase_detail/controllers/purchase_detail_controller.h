#pragma once

#include "app/core/rx.h"
#include "app/data/api/api_result.h"
#include "app/data/models/purchase_model.h"
#include "app/modules/purchases/purchase_family.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// One row of the purchase page's lines grid: an item line, or under it one of the batches bought
// on that line (a sub-row: no id, "1.2" as its number, no unit costs).
struct PurchaseDetailRow
{
    QString id;
    QString sn;
    QString sku;
    QString item;
    std::optional<double> qty;
    std::optional<double> unitCostExc;
    std::optional<double> unitCostInc;
    std::optional<double> lineTotal;
    std::optional<double> mrp;
    std::optional<double> totalAmount;

    bool isBatch() const { return sn.contains(u'.'); }
};

// "/purchase-detail" ("/expense-purchase-detail"): one purchase or purchase return of a
// family, loaded by the id the page was opened with, and for a return the purchase it returns.
// Only the latest load counts, and the busy flag stays until it ends; a failed load keeps what
// was shown. An expense purchase's lines have no batch sub-rows.
class PurchaseDetailController : public QObject
{
    Q_OBJECT
public:
    using Line = purchase_model::ItemLine;

    explicit PurchaseDetailController(const PurchaseFamily &family = PurchaseFamily::stock());

    const PurchaseFamily &family() const { return m_family; }
    // The page was opened with an id to show.
    bool hasId() const { return m_hasId; }

    Rx<bool> isLoading{false};
    Rx<PurchaseModel> purchase;
    Rx<PurchaseModel> sourcePurchase;
    // Batch sub-rows under their line (never on an expense purchase's page).
    Rx<bool> showVariationsInfo{true};
    // The small window's lines as the grid (true) or as cards.
    Rx<bool> showItemsAsTable{false};
    Rx<std::optional<api::Error>> failure;
    const int decimalPoints;
    QList<PurchaseDetailRow> rows;

    QCoro::Task<> getData(QString id);
    QCoro::Task<> getOgData(QString id);
    // The voucher shown, again (refresh, Alt+R, after a payment or an edit).
    void refresh();
    bool hasLoaded() const { return m_loaded; }
    void getTableRows();
    // The switch: the rows again, with or without the batches.
    void setShowVariations(bool shown);

    // "ID" hidden, "S/n", "SKU", "Item", "Qty", "Unit Cost (Before Tax)", "Unit Cost (Inc Tax)",
    // "Line Total", "MRP" (hidden when the business hides MRP), "Unit (Selling Price)", "•••".
    static grid::RecordColumns<PurchaseDetailRow> tableColumns();
    // " Size: L   Expires On: 05-03-2025": a batch's values and expiry, as its sub-row reads.
    static QString batchText(const ProductVariationModel &batch);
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
    QCoro::Task<> finishDelete(std::optional<bool> removed, QString id);
    QStringView route() const;

    const PurchaseFamily &m_family;
    bool m_hasId = false;

    quint64 m_serial = 0;
    quint64 m_ogSerial = 0;
    bool m_loaded = false;
    bool m_deleting = false;
};
