#include "app/modules/myportal_detail/myportal_detail_screens.h"

#include "app/modules/myportal_detail/controllers/myportal_detail_controller.h"
#include "app/modules/myportal_detail/views/myportal_detail_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

namespace {

constexpr ControllerKind detailKind = ControllerKind::of<MyportalDetailController>();

} // namespace

void registerMyportalDetailScreens()
{
    // A portal employee's login keeps it from sign-in to logout; a business user never has one.
    SessionControllers::provide({.kind = detailKind, .portalOnly = true});
    AppPages::provideScreen(
        routes::myportalDetail,
        {.large = [](QWidget *parent) { return new SwitchToDesktopModView(false, parent); },
         .small = [](QWidget *parent) { return new MyportalDetailSmallscreenView(parent); }},
        {detailKind});
}
