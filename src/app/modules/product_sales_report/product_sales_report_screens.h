#pragma once

// Provides "/product-sales-report" and its controller.
void registerProductSalesReportScreens();
