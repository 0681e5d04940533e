#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/order_model.h"

#include <QByteArray>

#include <QCoroTask>

// The kitchen orders the point of sale creates and updates. A failure is shown here: the
// client's text, then "Order Creating Failed" or "Order Update Failed", so a caller only reads
// whether an order came back.
class OrderServices
{
public:
    // The order as the server stored it (its number and KOT numbers filled in).
    static QCoro::Task<api::Result<OrderModel>> createOrder(QByteArray order);
    // `order` names the order changed by its "_id".
    static QCoro::Task<api::Result<OrderModel>> updateOrder(QByteArray order);
};
