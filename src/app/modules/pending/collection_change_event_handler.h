#pragma once

#include "app/helpers/socket_events.h"

// Applies the documents that changed elsewhere (another device, the server) to the lists that
// are open: the order list and the tables board, and the CRM board. Subscribed to the live events
// on the event hub by registerPendingScreens(); each part goes with its feature when it lands.
class CollectionChangeEventHandler
{
public:
    static void onOrderEvent(OrderChangeEvent::Type type, const OrderModel &order);
    static void onCRMStageItemEvent(StageItemChangeEvent::Type type, const StageItemModel &item);
};
