#pragma once

void registerAddHrmUserScreens();
