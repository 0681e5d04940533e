#include "app/modules/myportal_attendances/myportal_attendances_screens.h"

#include "app/modules/myportal_attendances/controllers/myportal_attendances_controller.h"
#include "app/modules/myportal_attendances/views/myportal_attendances_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

namespace {

constexpr ControllerKind attendancesKind = ControllerKind::of<MyportalAttendancesController>();

} // namespace

void registerMyportalAttendancesScreens()
{
    // A portal employee's login keeps it from sign-in to logout; a business user never has one.
    SessionControllers::provide({.kind = attendancesKind, .portalOnly = true});
    AppPages::provideScreen(
        routes::myportalAttendances,
        {.large = [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); },
         .small = [](QWidget *parent) { return new MyportalAttendancesSmallscreenView(parent); }},
        {attendancesKind});
}
