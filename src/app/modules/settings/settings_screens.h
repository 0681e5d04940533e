#pragma once

// Gives the route table "/settings" with its controller, and the settings screen its sections.
void registerSettingsScreens();
