#pragma once

void registerRepairDeviceModelsScreens();
