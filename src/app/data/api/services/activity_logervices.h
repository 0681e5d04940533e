#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/pagination_model.h"

#include <QCoroTask>

#include <optional>

// The business's activity log, one page at a time.
class ActivityLogervices
{
public:
    // The page's documents are activity-log entries (ActivityLogModel::fromJson). A failure is
    // returned untold: the screen over it says what failed.
    static QCoro::Task<api::Result<PaginationModel>> getActiviteis(int pageNo, int limit);
};
