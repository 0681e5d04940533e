#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/activity_log_model.h"

#include <QObject>

// "/activity-log": the page of the business's activity entries the pager asked for, from page 0
// of 25. Its counters (pageNo, limit, from, to, totalDocs, totalPages) are the server's, a missing
// size read as 25; a failed page keeps the one shown and says "Activity Logs Fetching Failed".
class ActivityLogController : public QObject
{
    Q_OBJECT
public:
    explicit ActivityLogController(QObject *parent = nullptr);

    api::PagedList<ActivityLogModel> activityLogs;

    // The pager's choice.
    void getData(int page, int limit);
};
