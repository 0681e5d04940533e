#pragma once

void registerStockTransferOrderDetailsScreens();
