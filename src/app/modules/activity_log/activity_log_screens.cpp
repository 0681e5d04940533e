#include "app/modules/activity_log/activity_log_screens.h"

#include "app/modules/activity_log/controllers/activity_log_controller.h"
#include "app/modules/activity_log/views/activity_log_view.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"

using namespace Qt::StringLiterals;

void registerActivityLogScreens()
{
    AppPages::provideScreen(routes::activityLog,
                            {.permissions = {u"View All Reports"_s},
                             .large = [](QWidget *parent) { return new ActivityLogView(parent); }},
                            {ControllerKind::of<ActivityLogController>()});
}
