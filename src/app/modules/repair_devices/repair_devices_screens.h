#pragma once

void registerRepairDevicesScreens();
