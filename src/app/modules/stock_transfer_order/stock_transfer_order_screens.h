#pragma once

void registerStockTransferOrderScreens();
