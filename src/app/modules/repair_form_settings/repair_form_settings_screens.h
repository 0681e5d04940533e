#pragma once

void registerRepairFormSettingsScreens();
