#include "app/modules/landed_cost_vouchers/landed_cost_vouchers_screens.h"

#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/modules/landed_cost_vouchers/views/landed_cost_vouchers_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

using namespace Qt::StringLiterals;

void registerLandedCostVouchersScreens()
{
    AppPages::provideScreen(
        routes::landedCostVouchers,
        {.large = [](QWidget *parent) { return new LandedCostVouchersLargeView(parent); },
         .small =
             [](QWidget *parent) {
                 return switchToDesktopPage(LandedCostVouchersController::title.toString(), parent,
                                            u"landedCostVouchersSmall"_s);
             }},
        {ControllerKind::of<LandedCostVouchersController>()});
}
