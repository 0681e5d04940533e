#include "app/modules/add_jobsheet_bundle/add_jobsheet_bundle_screens.h"

#include "app/modules/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "app/modules/add_jobsheet_bundle/views/add_jobsheet_bundle_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

void registerAddJobsheetBundleScreens()
{
    AppPages::provideScreen(
        routes::addJobsheetBundle,
        {.large = [](QWidget *parent) { return new AddJobsheetBundleLargeScreenView(parent); },
         .small = [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); }},
        {ControllerKind::of<AddJobsheetBundleController>()});
}
