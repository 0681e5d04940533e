#pragma once

void registerDayBookScreens();
