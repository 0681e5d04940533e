#pragma once

void registerAddStockTransferOrderScreens();
