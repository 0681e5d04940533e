#pragma once

void registerStockTransferScreens();
