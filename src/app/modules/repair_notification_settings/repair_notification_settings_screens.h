#pragma once

void registerRepairNotificationSettingsScreens();
