#include "app/modules/product_sales_report/product_sales_report_screens.h"

void registerProductSalesReportScreens() {}
