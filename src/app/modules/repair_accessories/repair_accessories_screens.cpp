#include "app/modules/repair_accessories/repair_accessories_screens.h"

#include "app/modules/repair_accessories/controllers/repair_accessories_controller.h"
#include "app/modules/repair_accessories/views/repair_accessories_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerRepairAccessoriesScreens()
{
    AppPages::provideScreen(
        routes::repairAccessories,
        {.permissions = {u"Repair Settings"_s},
         .large = [](QWidget *parent) { return new RepairAccessoriesView(parent); }},
        {ControllerKind::of<RepairAccessoriesController>()});
    // The repair settings hub will open this list; until it is built, the page the "Repair"
    // entry opens offers it.
    PlaceholderPage::offer(routes::repairs, u"Accessories"_s,
                           [] { PageStack::push(routes::repairAccessories); });
}
