#include "app/modules/repair_conditions/repair_conditions_screens.h"

#include "app/core/container.h"
#include "app/modules/repair_complaints/views/repair_suggestions_view.h"
#include "app/modules/repair_conditions/controllers/repair_conditions_controller.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

using namespace Qt::StringLiterals;

void registerRepairConditionsScreens()
{
    constexpr ControllerKind kind = ControllerKind::of<RepairConditionsController>();
    // Kept from sign-in: job-sheet entry offers its texts. The checklist holds no step of it,
    // so it loads when its screen opens or job-sheet entry asks.
    SessionControllers::provide({.kind = kind});
    AppPages::provideScreen(routes::repairConditions,
                            {.permissions = {u"Repair Settings"_s},
                             .large =
                                 [](QWidget *parent) {
                                     return new RepairSuggestionsView(
                                         Container::find<RepairConditionsController>(), parent);
                                 }},
                            {kind});
    // The repair settings hub will open this list; until it is built, the page the "Repair"
    // entry opens offers it.
    PlaceholderPage::offer(routes::repairs, u"Conditions"_s,
                           [] { PageStack::push(routes::repairConditions); });
}
