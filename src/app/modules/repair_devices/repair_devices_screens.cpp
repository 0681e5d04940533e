#include "app/modules/repair_devices/repair_devices_screens.h"

#include "app/modules/repair_devices/controllers/repair_devices_controller.h"
#include "app/modules/repair_devices/views/repair_devices_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerRepairDevicesScreens()
{
    AppPages::provideScreen(
        routes::repairDevices,
        {.permissions = {u"Repair Settings"_s}, .large = [] { return new RepairDevicesView; }},
        {ControllerKind::of<RepairDevicesController>()});
    // The page the "Repair" entry opens stands for the repair settings hub until it is built.
    PlaceholderPage::offer(routes::repairs, u"Devices"_s,
                           [] { PageStack::push(routes::repairDevices); });
}
