#include "app/modules/activity_log/controllers/activity_log_controller.h"

using namespace Qt::StringLiterals;

ActivityLogController::ActivityLogController(QObject *parent)
    : QObject(parent)
    , activityLogs(u"activitylog"_s)
{
    activityLogs.failure = api::FailureToast::text(u"Activity Logs Fetching Failed"_s);
}

void ActivityLogController::getData(int page, int limit)
{
    activityLogs.goTo(page, limit);
}
