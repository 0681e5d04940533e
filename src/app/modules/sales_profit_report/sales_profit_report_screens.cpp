#include "app/modules/sales_profit_report/sales_profit_report_screens.h"

// The screen is not built yet: its route opens the "not built yet" page, and the controller
// below is what it will stand on.
void registerSalesProfitReportScreens() {}
