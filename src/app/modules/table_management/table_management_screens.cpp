#include "app/modules/table_management/table_management_screens.h"

#include "app/modules/table_management/controllers/table_management_controller.h"
#include "app/modules/table_management/views/table_management_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/permission_checker_view.h"

namespace {

bool tableManagementGrant(const QStringList &permissions)
{
    const SessionState *session = SessionState::instance();
    return session && session->handlePermissionCheck(permissions);
}

} // namespace

void registerTableManagementScreens()
{
    // An empty list of rights: administrators only.
    AppPages::provideScreen(routes::tableManagement,
                            [] {
                                return new PermissionCheckerView(
                                    {}, [] { return new TableManagementView; }, true,
                                    &tableManagementGrant);
                            },
                            {ControllerKind::of<TableManagementController>()});
}
