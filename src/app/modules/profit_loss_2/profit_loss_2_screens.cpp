#include "app/modules/profit_loss_2/profit_loss_2_screens.h"

#include "app/modules/profit_loss_2/controllers/profit_loss_2_controller.h"
#include "app/modules/profit_loss_2/views/profit_loss_2_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProfitLoss2Screens()
{
    AppPages::provideScreen(
        routes::profitLoss2,
        {.permissions = ProfitLoss2Controller::viewPermissions,
         .large = [](QWidget *parent) { return new ProfitLoss2View(false, parent); },
         .small = [](QWidget *parent) { return new ProfitLoss2View(true, parent); }},
        {ControllerKind::of<ProfitLoss2Controller>()});
}
