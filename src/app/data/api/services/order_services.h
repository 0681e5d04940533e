#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/paged.h"
#include "app/data/models/kot_model.h"
#include "app/data/models/order_model.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// What failed, said by the caller after the client's text of a failed order call.
namespace order_failures {
inline const QString ordersFetched = QStringLiteral("Order Fetch Failed");
inline const QString kotsFetched = QStringLiteral("KOT Fetch Failed");
inline const QString orderUpdated = QStringLiteral("Order Update Failed");
inline const QString kotUpdated = QStringLiteral("KOT Update Failed");
inline const QString orderCreated = QStringLiteral("Order Creating Failed");
} // namespace order_failures

// The restaurant's orders and their kitchen order tickets: the board's pages, the status changes
// its cards send, and the orders the point of sale creates and updates. Every failure comes back
// untold: the caller tells it once, the client's text then order_failures' name of the call. A
// status change is true only when the server says "success": true; any other answer is false,
// told by nothing more.
class OrderServices
{
public:
    // One page of orders: the tab's keys, then the page's ("type=Dine In&...&pageNo=0&limit=25").
    static QCoro::Task<api::Result<api::Page<OrderModel>>> getOrders(api::Query query);
    // One page of kitchen tickets ("type=onGoing&pageNo=0&limit=25").
    static QCoro::Task<api::Result<api::Page<KotModel>>> getAllKot(api::Query query);
    // {"isCancelled", "isCompleted", "_id"}: the order closed.
    static QCoro::Task<api::Result<bool>> orderStatusUpdate(QByteArray body);
    // {"isCancelled", "isCompleted", "kotNo", "_id"}: the ticket cancelled or ready.
    static QCoro::Task<api::Result<bool>> kotStatusUpdate(QByteArray body);
    // The order as the server stored it (its number and KOT numbers filled in).
    static QCoro::Task<api::Result<OrderModel>> createOrder(QByteArray order);
    // `order` names the order changed by its "_id".
    static QCoro::Task<api::Result<OrderModel>> updateOrder(QByteArray order);
};
