#pragma once

void registerAddStockAdjustmentScreens();
