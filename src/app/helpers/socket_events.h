#pragma once

// The server's live events, decoded once where they leave the socket (SocketService); the rest
// of the application subscribes to these types and never sees the socket's JSON.

#include "app/data/models/order_model.h"
#include "app/data/models/stage_item_model.h"

#include <QString>

// "newNotification": a notification for the signed-in user.
struct NotificationEvent
{
    QString title;
    QString body;
};

// "onDocumentUpdated" of the collection "orders".
struct OrderChangeEvent
{
    enum class Type { newOrder, update, invoice, complete };

    Type type;
    OrderModel order;
};

// "onDocumentUpdated" of the collection "CRMStageItem".
struct StageItemChangeEvent
{
    // The server sends "indexUpdated" after a lead was dragged and "docUpdated" after an edit;
    // the board treats both alike.
    enum class Type { indexUpdated, docUpdated, docDeleted };

    Type type;
    StageItemModel item;
};
