#include "app/modules/testing/testing_controller.h"

#include "app/routes/controller_registry.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

QString TestingController::testRecipientPhone()
{
    return qEnvironmentVariable("ORVANE_TEST_RECIPIENT_PHONE");
}

// The bot lives in a library of its own; its controller takes the message through an
// invocable sendMessage(phone, text), so this screen needs no header of it.
bool TestingController::sendTestMessage()
{
    QObject *bot = ControllerRegistry::find(u"WhatsappBotController"_s);
    if (!bot)
        return false;
    const QString phone = testRecipientPhone();
    const QString text = u"Test Message"_s;
    const QMetaObject *meta = bot->metaObject();
    if (meta->indexOfMethod("sendMessage(QString,QString)") < 0)
        return false;
    return QMetaObject::invokeMethod(bot, "sendMessage", Qt::DirectConnection,
                                     Q_ARG(QString, phone), Q_ARG(QString, text));
}
