#include "app/modules/add_job_sheet/add_job_sheet_screens.h"

#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"
#include "app/modules/add_job_sheet/views/add_job_sheet_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/controller_kind.h"
#include "app/routes/controller_start.h"
#include "app/routes/route_names.h"

void registerAddJobSheetScreens()
{
    AppPages::provideScreen(
        routes::addJobSheet, [] { return new AddJobSheetView; },
        {controller_start::startedAt<AddJobSheetController, routes::addJobSheet>()});
}
