#pragma once

#include "app/core/rx.h"

#include <QString>

#include <QCoroTask>

// The local WhatsApp bot as the rest of the program sees it: the top bar's status, the session
// ending its browser when the window closes, the testing screen's message. The bot feature (or,
// until it lands, its stand-in) provides it by type when it registers (provided::find).
class WhatsappBot
{
public:
    virtual ~WhatsappBot() = default;

    // Whether the bot's WhatsApp session is up, how many sends have failed (and not succeeded
    // since), and the messages waiting to be sent.
    Rx<bool> isConnected{false};
    Rx<int> failedMessageCount{0};
    RxList<QString> messageQueue;

    // Ends the bot's browser process; true once it is gone.
    virtual QCoro::Task<bool> killChromiumProcess() = 0;
    // Opens the bot's status dialog.
    virtual void getWhatsappBotStatusDialog() = 0;
    // Sends one text; false when the bot cannot send.
    virtual bool sendMessage(const QString &phone, const QString &text) = 0;
};
