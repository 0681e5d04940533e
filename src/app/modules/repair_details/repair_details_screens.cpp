#include "app/modules/repair_details/repair_details_screens.h"

#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repair_details/views/repair_details_view.h"
#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerRepairDetailsScreens()
{
    // The page's status and servicer dialogs work over the repairs' action controller: it is
    // registered here too, for a sheet opened from elsewhere (a sale's page) while the repairs
    // list is not open. One the list registered already is kept as it is.
    AppPages::provideScreen(routes::repairDetails, [] { return repairDetailsPage(); },
                            {ControllerKind::of<RepairDetailsController>(),
                             ControllerKind::of<JobsheetActionsController>()});
}
