#include "app/modules/add_job_sheet/add_job_sheet_screens.h"

#include "app/modules/add_job_sheet/controllers/add_job_sheet_controller.h"
#include "app/modules/add_job_sheet/views/add_job_sheet_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/controller_kind.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"

namespace {

// Every visit's controller starts with the route's arguments: an edit or a new job sheet.
void startVisit(AddJobSheetController *controller)
{
    controller->onInit(PageStack::arguments(routes::addJobSheet));
}

} // namespace

void registerAddJobSheetScreens()
{
    AppPages::provideScreen(routes::addJobSheet, [] { return new AddJobSheetView; },
                            {ControllerKind::withViews<AddJobSheetController, startVisit>()});
}
