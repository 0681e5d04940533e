#include "app/modules/repair_bundle_details/repair_bundle_details_screens.h"

#include "app/modules/repair_bundle_details/controllers/repair_bundle_details_controller.h"
#include "app/modules/repair_bundle_details/views/repair_bundle_details_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

void registerRepairBundleDetailsScreens()
{
    AppPages::provideScreen(
        routes::repairBundleDetails,
        {.large = [](QWidget *parent) { return new RepairBundleDetailsLargeScreenView(parent); },
         .small = [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); }},
        {ControllerKind::of<RepairBundleDetailsController>()});
}
