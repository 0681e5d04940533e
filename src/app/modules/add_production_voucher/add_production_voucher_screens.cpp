#include "app/modules/add_production_voucher/add_production_voucher_screens.h"

// The entry's screen is not provided yet: its route keeps its placeholder page, and the costing
// (controllers/production_costing.h) stands alone.
void registerAddProductionVoucherScreens() {}
