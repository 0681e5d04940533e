#pragma once

#include "app/core/rx.h"
#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

// One row of the order's grid: an item line, or under it one of its variation lines (no id,
// "2.1" as its number, no unit costs).
struct StoDetailRow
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

    bool isVariation() const { return sn.contains(u'.'); }
};

// "/stock-transfer-order-details": the order of the id the page was opened with, at the
// location selected now. Only the latest load's reply is shown, and only it ends the busy
// state; a failed load keeps what was shown.
class StockTransferOrderDetailsController : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView idRequired = u"Id is required";

    StockTransferOrderDetailsController();

    Rx<bool> isLoading{false};
    Rx<bool> showVariations{true};
    Rx<StockTransferOrder> order;
    const int decimalPoints;
    QList<StoDetailRow> rows;

    // The order again (refresh, Alt+R).
    QCoro::Task<> getData();
    bool hasLoaded() const { return m_loaded; }
    // The switch: the rows again, with or without the variation rows; a large order's rows
    // are made off the UI thread meanwhile.
    QCoro::Task<> setShowVariations(bool shown);

    static grid::RecordColumns<StoDetailRow> tableColumns();
    static QList<StoDetailRow> rowsOf(const StockTransferOrder &order, bool withVariations);
    // " Size: L\n Colour: Red  Expires On: 31-12-2025": a variation's attributes and expiry.
    static QString variationText(const ProductVariationModel &variation);
    // "STO #<voucher number>": the exports' title.
    QString exportTitle() const;

private:
    quint64 m_serial = 0;
    quint64 m_rowsSerial = 0;
    bool m_loaded = false;
};
