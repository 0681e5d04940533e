#include "app/modules/whatsapp_bot/whatsapp_bot_screens.h"

// The queue is a part of the bot's controller; it brings no page of its own.
void registerWhatsappBotScreens() {}
