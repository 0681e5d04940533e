#pragma once

void registerDashboardScreens();
