#pragma once

// Provides "/product-purchase-report" and its controller.
void registerProductPurchaseReportScreens();
