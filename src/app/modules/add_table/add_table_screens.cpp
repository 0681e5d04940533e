#include "app/modules/add_table/add_table_screens.h"

#include "app/modules/add_table/controllers/add_table_controller.h"
#include "app/modules/add_table/views/add_table_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/permission_checker_view.h"

namespace {

bool addTableGrant(const QStringList &permissions)
{
    const SessionState *session = SessionState::instance();
    return session && session->handlePermissionCheck(permissions);
}

} // namespace

void registerAddTableScreens()
{
    // An empty list of rights: administrators only.
    AppPages::provideScreen(routes::addTable,
                            [] {
                                return new PermissionCheckerView(
                                    {}, [] { return new AddTableView; }, true, &addTableGrant);
                            },
                            {ControllerKind::of<AddTableController>()});
}
