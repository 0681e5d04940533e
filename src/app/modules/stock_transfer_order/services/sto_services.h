#pragma once

#include "app/data/api/paged.h"
#include "app/modules/stock_transfer_order/models/stock_transfer_order_model.h"

#include <QCoroTask>

// The two reads of stock transfer orders; no request of the system stores one. A failure
// shows the client's own toast, then "STO Fetching Failed".
namespace STOServices {

inline constexpr QStringView fetchFailed = u"STO Fetching Failed";

// GET "stock-transfer-order/get/all?" followed by `query` as it stands: the caller has
// encoded its values (sto_query::text), and the separators it wrote are the server's.
QCoro::Task<api::Result<api::Page<StockTransferOrder>>> getAllVouchers(QString query);
// GET "stock-transfer-order/get/<id>?location=<the location selected now>".
QCoro::Task<api::Result<StockTransferOrder>> getVoucherData(QString id);

} // namespace STOServices
