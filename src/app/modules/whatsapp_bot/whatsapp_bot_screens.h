#pragma once

void registerWhatsappBotScreens();
