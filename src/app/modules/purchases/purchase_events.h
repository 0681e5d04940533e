#pragma once

#include <QString>

// A purchase or purchase return the server deleted, by its id, announced on the event hub so
// that every list of the area that shows it drops it, wherever the delete was made.
struct PurchaseDeletedEvent
{
    QString id;
};
