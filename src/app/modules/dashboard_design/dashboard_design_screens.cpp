#include "app/modules/dashboard_design/dashboard_design_screens.h"

#include "app/modules/dashboard_design/controllers/dashboard_design_controller.h"
#include "app/modules/dashboard_design/views/dashboard_design_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

void registerDashboardDesignScreens()
{
    AppPages::provideScreen(routes::dashboardDesign, [] { return new DashboardDesignView; },
                            {ControllerKind::of<DashboardDesignController>()});
}
