#pragma once

// Stand-in for the local WhatsApp bot's controller until the bot feature lands; that feature
// replaces this file with its own controller of the same name. Only what the session
// controller calls is here.

#include <QObject>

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
};
