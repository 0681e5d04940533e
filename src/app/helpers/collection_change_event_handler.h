#pragma once

#include "app/helpers/socket_events.h"

// Applies the documents that changed elsewhere (another device, the server) to the lists that
// are open: the order list and the tables board, and the CRM board.
class CollectionChangeEventHandler
{
public:
    static void onOrderEvent(OrderChangeEvent::Type type, const OrderModel &order);
    static void onCRMStageItemEvent(StageItemChangeEvent::Type type, const StageItemModel &item);
};
