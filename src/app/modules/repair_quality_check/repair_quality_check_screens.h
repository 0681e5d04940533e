#pragma once

void registerRepairQualityCheckScreens();
