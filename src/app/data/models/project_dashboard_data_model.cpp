#include "app/data/models/project_dashboard_data_model.h"

CODEC_RECORD_DEFINE(project_dashboard::StatusWise);
CODEC_RECORD_DEFINE(project_dashboard::PercentageWise);
CODEC_RECORD_DEFINE(ProjectDashboardData);

std::optional<qint64> ProjectDashboardData::countOf(QStringView status) const
{
    for (const project_dashboard::StatusWise &entry : statusWise) {
        if (entry.status && *entry.status == status)
            return entry.count;
    }
    return std::nullopt;
}
