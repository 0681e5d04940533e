#pragma once

#include "app/helpers/socket_events.h"

// Applies the leads that changed elsewhere (another device, the server) to the CRM board when it
// is open. Subscribed to the live events on the event hub by registerPendingScreens(); it goes
// with the CRM feature when that lands (the order events went with the tables board).
class CollectionChangeEventHandler
{
public:
    static void onCRMStageItemEvent(StageItemChangeEvent::Type type, const StageItemModel &item);
};
