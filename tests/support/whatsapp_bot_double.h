#pragma once

#include "app/helpers/whatsapp_bot.h"

#include <QObject>

#include <QCoroTask>

// A local WhatsApp bot without a browser, for the layers that only see the bot's face: it counts
// the status dialogs asked for and ends its "browser" as told.
class WhatsappBotDouble
    : public QObject
    , public WhatsappBot
{
public:
    using QObject::QObject;

    int dialogs = 0;
    bool ends = true;

    QCoro::Task<bool> killChromiumProcess() override { co_return ends; }
    void getWhatsappBotStatusDialog() override { ++dialogs; }
    bool sendMessage(const QString &, const QString &) override { return false; }
};
