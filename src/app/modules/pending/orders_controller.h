#pragma once

// Stand-in for the order list controller until the orders feature lands; that feature replaces
// this file with its own controller of the same name. Only what the live updates use is here:
// the observable list of orders, newest first. The real controller loads its first page when
// it is created; the stand-in starts empty.

#include "app/core/rx.h"
#include "app/data/models/order_model.h"

#include <QObject>

class OrdersController : public QObject
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"OrdersController";
    using QObject::QObject;

    RxList<OrderModel> orders;
};
