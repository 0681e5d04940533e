#pragma once

#include "app/helpers/socket_events.h"

// The live order events ("onDocumentUpdated" of the orders): the order list takes the received
// copy at its top (a completed order only leaves it), and the tables board, once built, moves the
// order on the tables it names. Subscribed by registerTablesScreens().
class OrderEventHandler
{
public:
    static void onOrderEvent(OrderChangeEvent::Type type, const OrderModel &order);
};
