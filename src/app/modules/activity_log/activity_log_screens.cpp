#include "app/modules/activity_log/activity_log_screens.h"

#include "app/modules/activity_log/controllers/activity_log_controller.h"
#include "app/modules/activity_log/views/activity_log_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/permission_checker_view.h"

using namespace Qt::StringLiterals;

namespace {

bool granted(const QStringList &permissions)
{
    const SessionState *session = SessionState::instance();
    return session && session->handlePermissionCheck(permissions);
}

} // namespace

void registerActivityLogScreens()
{
    AppPages::provideScreen(routes::activityLog,
                            [] {
                                return new PermissionCheckerView(
                                    {u"View All Reports"_s}, [] { return new ActivityLogView; },
                                    true, &granted);
                            },
                            {ControllerKind::of<ActivityLogController>()});
}
