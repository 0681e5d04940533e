#include "app/modules/dashboard/dashboard_screens.h"

#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "app/modules/dashboard/views/dashboard_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"

namespace {

// Every visit of "/dashboard" loads the day's figures again.
void reloadDashboard(QObject *controller)
{
    static_cast<DashboardController *>(controller)->getDashboardData();
}

constexpr ControllerKind dashboardKind = ControllerKind::of<DashboardController>(&reloadDashboard);

} // namespace

void registerDashboardScreens()
{
    SessionControllers::provide({.kind = dashboardKind});
    AppPages::provideScreen(routes::dashboard, [] { return new DashboardView; }, {dashboardKind});
}
