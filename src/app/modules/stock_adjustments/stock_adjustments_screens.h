#pragma once

void registerStockAdjustmentsScreens();
