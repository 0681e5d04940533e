#pragma once

// Stand-in for the local WhatsApp bot's controller until the bot feature lands; that feature
// replaces this file with its own controller of the same name. Only what the session
// controller and the top bar use is here.

#include "app/core/rx.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

class WhatsappBotController : public QObject
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"WhatsappBotController";
    using QObject::QObject;

    // Ends the bot's browser process; true once it is gone. The stand-in has no browser.
    virtual QCoro::Task<bool> killChromiumProcess() { co_return true; }
    // Opens the bot's status dialog; the stand-in has none to open.
    virtual void getWhatsappBotStatusDialog() {}

    // What the top bar shows: whether the bot's WhatsApp session is up, how many sends have
    // failed (and not succeeded since), and the messages waiting to be sent.
    Rx<bool> isConnected{false};
    Rx<int> failedMessageCount{0};
    RxList<QString> messageQueue;
};
