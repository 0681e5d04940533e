#pragma once

// Stand-in for the order list controller until the orders feature lands; that feature replaces
// this file with its own controller, providing the same interfaces. Only what the live updates
// and the tables board use is here: the observable list of orders, newest first, offered as
// OrderListSource. The real controller loads its first page when it is created; the stand-in
// starts empty.

#include "app/core/rx.h"
#include "app/data/models/order_model.h"
#include "app/helpers/picker_sources.h"

#include <QObject>

class OrdersController
    : public QObject
    , public OrderListSource
{
    Q_OBJECT
public:
    using QObject::QObject;

    RxList<OrderModel> orders;
    RxList<OrderModel> &orderList() override { return orders; }
};
