#pragma once

void registerProductStockSummaryDetailedReportScreens();
