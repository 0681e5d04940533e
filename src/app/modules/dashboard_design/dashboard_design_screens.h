#pragma once

void registerDashboardDesignScreens();
