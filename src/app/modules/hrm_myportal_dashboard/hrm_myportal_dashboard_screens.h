#pragma once

void registerHrmMyportalDashboardScreens();
