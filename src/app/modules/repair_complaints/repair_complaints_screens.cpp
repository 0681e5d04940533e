#include "app/modules/repair_complaints/repair_complaints_screens.h"

#include "app/core/container.h"
#include "app/modules/repair_complaints/controllers/repair_suggestions_controller.h"
#include "app/modules/repair_complaints/views/repair_suggestions_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

using namespace Qt::StringLiterals;

void registerRepairComplaintsScreens()
{
    constexpr ControllerKind kind = ControllerKind::of<RepairComplaintsController>();
    // Kept from sign-in: job-sheet entry offers its texts. The checklist holds no step of it,
    // so it loads when its screen opens or job-sheet entry asks.
    SessionControllers::provide({.kind = kind});
    AppPages::provideScreen(routes::repairComplaints,
                            {.permissions = {u"Repair Settings"_s},
                             .large =
                                 [](QWidget *parent) {
                                     return new RepairSuggestionsView(
                                         Container::find<RepairComplaintsController>(), parent);
                                 }},
                            {kind});
    // The repair settings hub will open this list; until it is built, the page the "Repair"
    // entry opens offers it.
    PlaceholderPage::offer(routes::repairs, u"Complaints"_s,
                           [] { PageStack::push(routes::repairComplaints); });
}
