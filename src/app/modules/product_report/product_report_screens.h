#pragma once

// Provides "/product-report" and its controller.
void registerProductReportScreens();
