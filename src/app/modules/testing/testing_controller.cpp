#include "app/modules/testing/testing_controller.h"

#include "app/core/provided.h"
#include "app/helpers/whatsapp_bot.h"

using namespace Qt::StringLiterals;

QString TestingController::testRecipientPhone()
{
    return qEnvironmentVariable("ORVANE_TEST_RECIPIENT_PHONE");
}

bool TestingController::sendTestMessage()
{
    WhatsappBot *bot = provided::find<WhatsappBot>();
    return bot && bot->sendMessage(testRecipientPhone(), u"Test Message"_s);
}
