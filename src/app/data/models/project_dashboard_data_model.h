#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/project_model.h"

namespace project_dashboard {

// The projects of one status: the dashboard's counters.
struct StatusWise
{
    std::optional<QString> status;
    std::optional<qint64> count;
    std::optional<QString> color; // a colour's name ("green")

    template<typename M = StatusWise>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("status", &M::status), field("count", &M::count),
                             field("color", &M::color));
    }
    CODEC_RECORD(StatusWise);
};

// One status's share of the projects, a slice of the strength chart.
struct PercentageWise
{
    std::optional<QString> status;
    std::optional<double> percentage;
    std::optional<QString> color;

    template<typename M = PercentageWise>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("status", &M::status), field("percentage", &M::percentage),
                             field("color", &M::color));
    }
    CODEC_RECORD(PercentageWise);
};

} // namespace project_dashboard

// The projects' dashboard of a location. Absent lists read as empty and are written as [];
// an absent total stays absent (the dashboard shows "N/A").
struct ProjectDashboardData
{
    QList<project_dashboard::StatusWise> statusWise;
    std::optional<qint64> totalProjects;
    QList<ProjectModel> ongoingProjects;
    QList<project_dashboard::PercentageWise> percentageWise;

    template<typename M = ProjectDashboardData>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("statusWise", &M::statusWise, codec::emptyWhenAbsent),
                             field("totalProjects", &M::totalProjects),
                             field("ongoingProjects", &M::ongoingProjects, codec::emptyWhenAbsent),
                             field("percentageWise", &M::percentageWise, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(ProjectDashboardData);

    // The count of the first entry whose status is `status` (compared exactly); none without
    // such an entry or without its count.
    std::optional<qint64> countOf(QStringView status) const;
};
