#include "app/modules/reports_landing_page/reports_landing_page_screens.h"

#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"
#include "app/modules/reports_landing_page/views/reports_landing_page_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"
#include "app/routes/route_names.h"

void registerReportsLandingPageScreens()
{
    ControllerRegistry::provide(ControllerKind::of<ReportsLandingPageController>());
    AppPages::provideScreen(routes::reportsLandingPage, [] { return new ReportsLandingPageView; });
}
