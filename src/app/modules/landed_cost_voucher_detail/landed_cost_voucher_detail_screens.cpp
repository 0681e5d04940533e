#include "app/modules/landed_cost_voucher_detail/landed_cost_voucher_detail_screens.h"

#include "app/modules/landed_cost_voucher_detail/controllers/landed_cost_voucher_detail_controller.h"
#include "app/modules/landed_cost_voucher_detail/views/landed_cost_voucher_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerLandedCostVoucherDetailScreens()
{
    AppPages::provideScreen(routes::landedCostVoucherDetail, &landedCostVoucherDetailPage,
                            {ControllerKind::of<LandedCostVoucherDetailController>()});
}
