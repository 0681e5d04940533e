#pragma once

void registerAddHrmShiftScreens();
