#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/helpers/detail_blocks.h"
#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"

#include <QObject>

#include <QCoroTask>

// One row of the order's grid: an item line, or under it one of its variation lines.
using StoDetailRow = detail_blocks::LineRow;

// "/stock-transfer-order-details": the order of the id the page was opened with, at the
// location selected now, and the rows of its grid.
class StockTransferOrderDetailsController : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView idRequired = u"Id is required";

    StockTransferOrderDetailsController();

    api::SingleRecord<StockTransferOrder> order;
    Rx<bool> showVariations{true};
    // A large order's rows are being made off the UI thread.
    Rx<bool> makingRows{false};
    const int decimalPoints;
    // The rows of the order shown, made again before the page hears of a new order or of the
    // switch; a large order's arrive later, told by rowsMade().
    QList<StoDetailRow> rows;

    // The switch: the rows again, with or without the variation rows.
    void setShowVariations(bool shown);

    static grid::RecordColumns<StoDetailRow> tableColumns() { return detail_blocks::lineColumns(); }
    static QList<StoDetailRow> rowsOf(const StockTransferOrder &order, bool withVariations);
    // "STO #<voucher number>": the exports' title.
    QString exportTitle() const;

Q_SIGNALS:
    void rowsMade();

private:
    QCoro::Task<> makeRows();

    QString m_id;
    quint64 m_rowsSerial = 0;
    // The latest rows are made on a worker.
    bool m_offThread = false;
};
