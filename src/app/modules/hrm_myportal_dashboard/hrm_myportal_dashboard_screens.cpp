#include "app/modules/hrm_myportal_dashboard/hrm_myportal_dashboard_screens.h"

#include "app/modules/hrm_myportal_dashboard/controllers/hrm_myportal_dashboard_controller.h"
#include "app/modules/hrm_myportal_dashboard/views/hrm_myportal_dashboard_view.h"
#include "app/modules/hrm_myportal_dashboard/widgets/punch_response_widgets.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

namespace {

// A punch's answer opens over the window in front, in the look of the window's width then.
void connectDialogs(HrmMyportalDashboardController *controller)
{
    QObject::connect(controller, &HrmMyportalDashboardController::punchSucceeded, controller,
                     [](const QString &message) { successCheckInDialog(message); });
    QObject::connect(controller, &HrmMyportalDashboardController::punchFailed, controller,
                     [](const QString &response) { errorCheckInDialog(response); });
}

constexpr ControllerKind dashboardKind =
    ControllerKind::withViews<HrmMyportalDashboardController, &connectDialogs>();

} // namespace

void registerHrmMyportalDashboardScreens()
{
    // A portal employee's login keeps it from sign-in to logout; a business user never has one.
    SessionControllers::provide({.kind = dashboardKind, .portalOnly = true});
    AppPages::provideScreen(
        routes::hrmMyportalDashboard,
        {.large = [](QWidget *parent) { return hrmMyportalDashboardLargescreenView(parent); },
         .small = [](QWidget *parent) { return new HrmMyportalDashboardSmallscreenView(parent); }},
        {dashboardKind});
}
