#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/dashboard_report_model.h"

#include <QString>

#include <QCoroTask>

// The report services of the dashboard.
class ReportsServices
{
public:
    // The dashboard's report of a period ("dd-MM-yyyy" both) at a location (its id, or empty),
    // read off the UI thread. A failure has been shown as its toast.
    static QCoro::Task<api::Result<DashboardReport>> getDashboardSummary(QString from, QString to,
                                                                         QString location);
};
