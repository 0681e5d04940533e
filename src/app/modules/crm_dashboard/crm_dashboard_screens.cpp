#include "app/modules/crm_dashboard/crm_dashboard_screens.h"

#include "app/core/container.h"
#include "app/modules/crm_dashboard/controllers/crm_dashboard_controller.h"
#include "app/modules/crm_dashboard/views/crm_dashboard_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/controller_kind.h"
#include "app/routes/route_names.h"
#include "app/widgets/screen_base.h"

void registerCrmDashboardScreens()
{
    AppPages::provideScreen(routes::crmDashboard,
                            [] {
                                // On its own route the dashboard has the title bar and its way
                                // back.
                                auto *screen = new ScreenBase(QStringLiteral("CRM Dashboard"));
                                screen->setBody(
                                    crmDashboardPage(Container::find<CrmDashboardController>()));
                                return screen;
                            },
                            {ControllerKind::of<CrmDashboardController>()});
}
