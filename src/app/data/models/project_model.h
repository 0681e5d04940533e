#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/project_group_model.h"
#include "app/data/models/project_stage_group_model.h"
#include "app/data/models/project_stage_model.h"
#include "app/data/models/user_model.h"

namespace project_model {

// One stage line of a project. Unlike a stage group's line, the stage may be absent, and absent
// tasks stay null (written as null).
struct Stage
{
    std::optional<ProjectStageModel> stage;
    std::optional<double> percentage;
    std::optional<bool> isCompleted;
    std::optional<QList<project_stage_group_model::StageGroupTask>> tasks;

    template<typename M = Stage>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("stage", &M::stage), field("percentage", &M::percentage),
                             field("isCompleted", &M::isCompleted), field("tasks", &M::tasks));
    }
    CODEC_RECORD(Stage);
};

} // namespace project_model

// A project for a customer. `agreedFee` is required, so a project without it fails its read and
// every record that nests it; `projectId` is the visible reference, not the `_id`.
struct ProjectModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location; // a business location's id
    std::optional<AccountModel> customer;
    std::optional<QString> name;
    std::optional<ProjectGroupModel> group;
    std::optional<QString> description;
    std::optional<QString> projectId;
    std::optional<UserModel> assignedStaff;
    std::optional<QString> status;
    std::optional<QString> priority;
    std::optional<DateTimeValue> startDate;
    std::optional<DateTimeValue> endDate;
    double agreedFee = 0;
    bool isActive = false;
    QList<project_model::Stage> stages;

    template<typename M = ProjectModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("location", &M::location),
            field("customer", &M::customer), field("name", &M::name), field("group", &M::group),
            field("description", &M::description), field("projectId", &M::projectId),
            field("assignedStaff", &M::assignedStaff), field("status", &M::status),
            field("priority", &M::priority), field("startDate", &M::startDate, codec::localDate),
            field("endDate", &M::endDate, codec::localDate), field("agreedFee", &M::agreedFee),
            field("isActive", &M::isActive, codec::byDefault(false)),
            field("stages", &M::stages, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(ProjectModel);
};

// Reads a list, although the name is singular.
QList<ProjectModel> projectModelFromJson(std::string_view text);
