#pragma once

void registerCrmDashboardScreens();
