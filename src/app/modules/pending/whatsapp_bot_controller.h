#pragma once

// Stand-in for the local WhatsApp bot's controller until the bot feature lands; that feature
// replaces this file with its own controller. It has no browser, no dialog and sends nothing.

#include "app/helpers/whatsapp_bot.h"

#include <QObject>

class WhatsappBotController
    : public QObject
    , public WhatsappBot
{
    Q_OBJECT
public:
    using QObject::QObject;

    QCoro::Task<bool> killChromiumProcess() override { co_return true; }
    void getWhatsappBotStatusDialog() override {}
    bool sendMessage(const QString &, const QString &) override { return false; }
};
