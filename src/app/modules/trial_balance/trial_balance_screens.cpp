#include "app/modules/trial_balance/trial_balance_screens.h"

#include "app/modules/trial_balance/controllers/trial_balance_controller.h"
#include "app/modules/trial_balance/views/trial_balance_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerTrialBalanceScreens()
{
    AppPages::provideScreen(routes::trialBalance,
                            {.permissions = TrialBalanceController::viewPermissions,
                             .large = [](QWidget *parent) { return new TrialBalanceView(parent); }},
                            {ControllerKind::of<TrialBalanceController>()});
}
