#pragma once

void registerHelpSupportScreens();
