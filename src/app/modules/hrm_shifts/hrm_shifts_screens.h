#pragma once

void registerHrmShiftsScreens();
