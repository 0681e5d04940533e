#include "app/modules/myportal_settings/myportal_settings_screens.h"

#include "app/modules/myportal_settings/controllers/myportal_settings_controller.h"
#include "app/modules/myportal_settings/views/myportal_settings_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

namespace {

constexpr ControllerKind settingsKind = ControllerKind::of<MyportalSettingsController>();

} // namespace

void registerMyportalSettingsScreens()
{
    // A portal employee's login keeps it from sign-in to logout; a business user never has one.
    SessionControllers::provide({.kind = settingsKind, .portalOnly = true});
    AppPages::provideScreen(
        routes::myportalSettings,
        {.large = [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); },
         .small = [](QWidget *parent) { return new MyportalSettingsSmallscreenView(parent); }},
        {settingsKind});
}
