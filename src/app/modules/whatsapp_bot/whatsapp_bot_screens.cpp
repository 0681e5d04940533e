#include "app/modules/whatsapp_bot/whatsapp_bot_screens.h"

#include "app/core/provided.h"
#include "app/helpers/settings_getters.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/modules/whatsapp_bot/controllers/whatsapp_bot_controller.h"
#include "app/modules/whatsapp_bot/views/whatsapp_bot_views.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

#include <QApplication>

namespace {

// The status dialog opens over the active window, as the top bar's button is in it.
void connectViews(WhatsappBotController *bot)
{
    QObject::connect(bot, &WhatsappBotController::statusDialogRequested, bot,
                     [bot] { whatsapp_bot::showStatusDialog(bot, QApplication::activeWindow()); });
}

} // namespace

void registerWhatsappBotScreens()
{
    constexpr ControllerKind bot =
        ControllerKind::withViews<WhatsappBotController, &connectViews>();
    SessionControllers::provide({.kind = bot,
                                 .phase = SessionControllers::Phase::modules,
                                 .when = &isLocalWhatsappBotEnabled});
    provided::provideBy<WhatsappBot, WhatsappBotController>();
    // No screen opens the route's page (the top bar's dialog is the way in); its binding keeps a
    // bot at hand for it.
    AppPages::provideScreen(routes::whatsappBotStatus, [] { return new WhatsappBotStatusView; },
                            {bot});
}
