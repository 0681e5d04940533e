#include "app/modules/hrm_myportal_landing/hrm_myportal_landing_screens.h"

#include "app/modules/hrm_myportal_landing/controllers/hrm_myportal_landing_controller.h"
#include "app/modules/hrm_myportal_landing/views/hrm_myportal_landing_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

namespace {

constexpr ControllerKind landingKind = ControllerKind::of<HrmMyportalLandingController>();

} // namespace

void registerHrmMyportalLandingScreens()
{
    // A portal employee's login keeps the frame's page from sign-in to logout, beside the four
    // pages' own controllers; a business user never has one.
    SessionControllers::provide({.kind = landingKind, .portalOnly = true});
    // Every employee may open their own portal: no right is asked.
    AppPages::provideScreen(
        routes::hrmMyportalLanding,
        {.large = [](QWidget *parent) { return new HrmMyportalLandingLargescreenView(parent); },
         .small = [](QWidget *parent) { return new HrmMyportalLandingSmallscreenView(parent); }},
        {landingKind});
}
