#include "app/modules/balance_sheet/balance_sheet_screens.h"

#include "app/modules/balance_sheet/controllers/balance_sheet_controller.h"
#include "app/modules/balance_sheet/views/balance_sheet_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerBalanceSheetScreens()
{
    AppPages::provideScreen(
        routes::balanceSheet,
        {.permissions = BalanceSheetController::viewPermissions,
         .large = [](QWidget *parent) { return new BalanceSheetView(false, parent); },
         .small = [](QWidget *parent) { return new BalanceSheetView(true, parent); }},
        {ControllerKind::of<BalanceSheetController>()});
}
