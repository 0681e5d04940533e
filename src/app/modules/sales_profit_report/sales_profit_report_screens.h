#pragma once

// Provides "/sales-profit-report" and its controller.
void registerSalesProfitReportScreens();
