#include "app/modules/repair_details/repair_details_screens.h"

#include "app/helpers/repair_helper/spare_request_dialog.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repair_details/views/repair_details_view.h"
#include "app/modules/repair_details/widgets/activity_log_widget.h"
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
    // A spare line's history reads as the sheet's own does: by day, newest first.
    SparePartRequestController::setLogView([](const QList<RepairLogModel> &logs, bool small) {
        return new StatusChangeLogWidget(logs, small, {});
    });
}
