#include "app/modules/repairs/repairs_screens.h"

#include "app/modules/repairs/controllers/add_devices_controller.h"
#include "app/modules/repairs/controllers/add_model_controller.h"
#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repairs_frame.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

namespace {

// The menu's visit shows the selected tab's sheets as they are now.
void reloadRepairs(QObject *controller)
{
    static_cast<RepairsController *>(controller)->getJobsheetsHandler();
}

constexpr ControllerKind repairsKind = ControllerKind::of<RepairsController>(&reloadRepairs);

} // namespace

void registerRepairsScreens()
{
    AppPages::provideScreen(
        routes::repairs,
        {.permissions = {u"View All JobSheets"_s, u"View Own JobSheets"_s},
         .large = [](QWidget *parent) { return new RepairsLargescreenView(parent); },
         .small = [](QWidget *parent) { return new RepairsMobileView(parent); }},
        {ControllerKind::of<JobsheetActionsController>(), ControllerKind::of<AddModelController>(),
         ControllerKind::of<AddDevicesController>(), repairsKind});
}
