#include "app/modules/repair_check_list/repair_check_list_screens.h"

#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_check_list/views/repair_check_list_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/utils/start_task.h"

using namespace Qt::StringLiterals;

void registerRepairCheckListScreens()
{
    constexpr ControllerKind kind = ControllerKind::of<RepairCheckListController>();
    // Kept from sign-in: device models and job-sheet entry read the check lists.
    SessionControllers::provide({.kind = kind});
    StartupHelper::provideLoader(RepairCheckListController::stepName, [] {
        auto *lists = Container::find<RepairCheckListController>();
        if (lists)
            startTask(lists->getData());
        return lists != nullptr;
    });
    AppPages::provideScreen(
        routes::repairCheckList,
        {.permissions = {u"Repair Settings"_s},
         .large = [](QWidget *parent) { return new RepairCheckListView(parent); }},
        {kind});
    // The repair settings hub will open this list; until it is built, the page the "Repair"
    // entry opens offers it.
    PlaceholderPage::offer(routes::repairs, u"Check List"_s,
                           [] { PageStack::push(routes::repairCheckList); });
}
