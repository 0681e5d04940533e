#pragma once

#include "app/data/models/order_model.h"

#include <QPointer>
#include <QWidget>

class OrdersController;

// An order as the board shows it: its type and tables, status and badges, numbers, people,
// customer, total and items, over the bar of what can be done with it ("Print KOT", "Complete",
// "Invoice", "Print Invoice"). The large card stands in the board's grid, the small one in the
// small window's column. Neither keeps state: they are made from the order each time.
class OrderDetailsCard : public QWidget
{
    Q_OBJECT
public:
    // `small`: the large card on a narrower page, with smaller gaps.
    OrderDetailsCard(OrderModel order, OrdersController *controller, bool small = false,
                     QWidget *parent = nullptr);

    // Orders of one shape make cards of one height: the lines they show.
    static int shapeOf(const OrderModel &order);
    // The order type's line: "Dine In - T1, T2", "Take Away".
    static QString typeText(const OrderModel &order);
    // The titles of the bar's buttons for this order (none without the cancelled flag).
    static QStringList actionTitles(const OrderModel &order);
};

class OrderDetailsCardSmall : public QWidget
{
    Q_OBJECT
public:
    OrderDetailsCardSmall(OrderModel order, OrdersController *controller,
                          QWidget *parent = nullptr);
};
