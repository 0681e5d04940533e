#include "app/modules/product_purchase_report/product_purchase_report_screens.h"

void registerProductPurchaseReportScreens() {}
