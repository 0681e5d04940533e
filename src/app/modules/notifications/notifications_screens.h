#pragma once

void registerNotificationsScreens();
