#pragma once

#include "app/data/api/paged.h"
#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"

#include <QCoroTask>

// The reads of stock transfer orders and the writes of the order entry. Nothing is told here: a
// screen tells a failed read in the client's text, then "STO Fetching Failed"; the entry's save a
// failed write in the client's text alone.
namespace STOServices {

inline constexpr QStringView fetchFailed = u"STO Fetching Failed";

// GET "stock-transfer-order/get/all?" followed by `query` as it stands: the caller has
// encoded its values (sto_query::text), and the separators it wrote are the server's.
QCoro::Task<api::Result<api::Page<StockTransferOrder>>> getAllVouchers(QString query);
// GET "stock-transfer-order/get/<id>?location=<the location selected now>".
QCoro::Task<api::Result<StockTransferOrder>> getVoucherData(QString id);
// The selected location's latest orders, the list's first page (the save looks there after an
// unanswered one).
QCoro::Task<api::Result<QList<StockTransferOrder>>> latestVouchers();
// POST "stock-transfer-order/create" with a new order's body; PATCH
// "stock-transfer-order/update/<id>" with an edited one's. True when the server took it; a time-out
// the entry's save tells as an order that may have been saved.
QCoro::Task<api::Result<bool>> postVoucher(QByteArray body);
QCoro::Task<api::Result<bool>> patchVoucher(QByteArray body, QString id);

} // namespace STOServices
