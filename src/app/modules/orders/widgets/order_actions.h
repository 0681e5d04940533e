#pragma once

#include "app/data/models/kot_model.h"
#include "app/data/models/order_model.h"

class OrdersController;
class QWidget;

// What an order card does with its order, and what a ticket card does with its ticket.
namespace order_actions {

// The order's kitchen ticket on the kitchen printers.
void printKot(const OrderModel &order);
// Closes the order, without asking.
void complete(OrdersController *controller, const OrderModel &order);
// The order at the point of sale to be billed, on its invoice when it has one; "No Permission"
// for a user who may not open it.
void invoice(const OrderModel &order);
// The invoice's print dialogue over `context`; "Invoice Not Available" without an invoice.
void printInvoice(const OrderModel &order, QWidget *context);
// "Cancel" and "Food is ready" on a ticket, whatever its state.
void changeTicket(OrdersController *controller, const KotModel &kot, bool cancel);

} // namespace order_actions
