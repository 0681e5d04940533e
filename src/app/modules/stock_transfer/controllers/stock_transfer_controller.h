#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

// "/stock-transfer": every stock transfer of the business, fetched in one request and paged,
// sorted and filtered here. Opens the entry page for a new transfer or an edit, and deletes.
class StockTransferController : public QObject
{
    Q_OBJECT
public:
    explicit StockTransferController(QObject *parent = nullptr);

    static grid::RecordColumns<StockTransferModel> columns();
    // The sum of a transfer's line quantities (0 without lines).
    static double quantityOf(const StockTransferModel &transfer);

    // The service has told its own failure.
    api::RecordList<StockTransferModel> transfers;

    void getData();
    void addTransfer();
    void editTransfer(const StockTransferModel &transfer);
    // Behind the MPIN and the question; the list loads again only once the server said
    // "success" true. True when the transfer was deleted.
    QCoro::Task<bool> deleteHandler(StockTransferModel transfer);
};
