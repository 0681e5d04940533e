#include "app/modules/profit_loss/profit_loss_screens.h"

#include "app/modules/profit_loss/controllers/profit_loss_controller.h"
#include "app/modules/profit_loss/views/profit_loss_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerProfitLossScreens()
{
    AppPages::provideScreen(routes::profitLoss,
                            {.permissions = ProfitLossController::viewPermissions,
                             .large = [](QWidget *parent) { return new ProfitLossView(parent); }},
                            {ControllerKind::of<ProfitLossController>()});
}
