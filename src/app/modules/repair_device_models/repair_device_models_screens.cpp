#include "app/modules/repair_device_models/repair_device_models_screens.h"

#include "app/modules/repair_device_models/controllers/repair_device_models_controller.h"
#include "app/modules/repair_device_models/views/repair_device_models_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerRepairDeviceModelsScreens()
{
    AppPages::provideScreen(
        routes::repairDeviceModels,
        {.permissions = {u"Repair Settings"_s},
         .large = [](QWidget *parent) { return new RepairDeviceModelsView(parent); }},
        {ControllerKind::of<RepairDeviceModelsController>()});
    // The page the "Repair" entry opens stands for the repair settings hub until it is built.
    PlaceholderPage::offer(routes::repairs, u"Models"_s,
                           [] { PageStack::push(routes::repairDeviceModels); });
}
