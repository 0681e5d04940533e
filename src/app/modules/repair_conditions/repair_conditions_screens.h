#pragma once

void registerRepairConditionsScreens();
