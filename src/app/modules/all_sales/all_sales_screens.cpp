#include "app/modules/all_sales/all_sales_screens.h"

#include "app/modules/all_sales/controllers/all_sales_controller.h"
#include "app/modules/all_sales/views/all_sales_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/permission_checker_view.h"

namespace {

bool granted(const QStringList &permissions)
{
    const SessionState *session = SessionState::instance();
    return session && session->handlePermissionCheck(permissions);
}

} // namespace

void registerAllSalesScreens()
{
    AppPages::provideScreen(routes::allSales,
                            [] {
                                return new PermissionCheckerView(
                                    AllSalesController::getPermissions(),
                                    [] { return new AllSalesView; }, true, &granted);
                            },
                            {ControllerKind::of<AllSalesController>()});
}
