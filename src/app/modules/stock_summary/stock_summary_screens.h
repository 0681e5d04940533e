#pragma once

void registerStockSummaryScreens();
