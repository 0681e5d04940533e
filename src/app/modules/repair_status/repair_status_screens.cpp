#include "app/modules/repair_status/repair_status_screens.h"

#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repair_status/views/repair_status_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/utils/start_task.h"

using namespace Qt::StringLiterals;

void registerRepairStatusScreens()
{
    constexpr ControllerKind kind = ControllerKind::of<RepairStatusController>();
    // Kept from sign-in: the job-sheet screens read the statuses long before this screen opens.
    SessionControllers::provide({.kind = kind});
    StartupHelper::provideLoader(RepairStatusController::stepName, [] {
        auto *statuses = Container::find<RepairStatusController>();
        if (statuses)
            startTask(statuses->getData());
        return statuses != nullptr;
    });
    AppPages::provideScreen(
        routes::repairStatus,
        {.permissions = {u"Repair Settings"_s},
         .large = [](QWidget *parent) { return new RepairStatusView(parent); },
         .small = [](QWidget *parent) { return new RepairStatusSmallView(parent); }},
        {kind});
    // The repair settings hub will open this list; until it is built, the page the "Repair"
    // entry opens offers it.
    PlaceholderPage::offer(routes::repairs, u"Status"_s,
                           [] { PageStack::push(routes::repairStatus); });
}
