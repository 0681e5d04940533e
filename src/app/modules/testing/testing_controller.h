#pragma once

#include <QObject>
#include <QString>

// The controller of the developer test screen; it holds nothing.
class TestingController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The WhatsApp number the test message goes to: ORVANE_TEST_RECIPIENT_PHONE of the
    // environment, empty when unset.
    static QString testRecipientPhone();
    // Sends "Test Message" to the test recipient through the local WhatsApp bot, when one is
    // registered; the bot reports the outcome itself. False when no bot took the message.
    static bool sendTestMessage();
};
