#pragma once

void registerSalesProfitReportOldScreens();
