#pragma once

#include "app/data/api/paged.h"
#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"

#include <QCoroTask>

// The reads of stock transfer orders and the writes of the order entry. A failed read shows the
// client's own toast, then "STO Fetching Failed"; a failed write the client's toast alone.
namespace STOServices {

inline constexpr QStringView fetchFailed = u"STO Fetching Failed";

// GET "stock-transfer-order/get/all?" followed by `query` as it stands: the caller has
// encoded its values (sto_query::text), and the separators it wrote are the server's.
QCoro::Task<api::Result<api::Page<StockTransferOrder>>> getAllVouchers(QString query);
// GET "stock-transfer-order/get/<id>?location=<the location selected now>".
QCoro::Task<api::Result<StockTransferOrder>> getVoucherData(QString id);
// The selected location's latest orders, the list's first page; a failure is not told, as the
// save that looks there after an unanswered one says it.
QCoro::Task<api::Result<QList<StockTransferOrder>>> latestVouchers();
// POST "stock-transfer-order/create" with a new order's body; PATCH
// "stock-transfer-order/update/<id>" with an edited one's. True when the server took it. A time-out
// is not told here: the entry's save says the order may have been saved.
QCoro::Task<api::Result<bool>> postVoucher(QByteArray body);
QCoro::Task<api::Result<bool>> patchVoucher(QByteArray body, QString id);

} // namespace STOServices
