#pragma once

void registerMyportalSettingsScreens();
