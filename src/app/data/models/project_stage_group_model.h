#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/project_stage_model.h"

// The job-sheet and task files have a `CheckList` of their own.
namespace project_stage_group_model {

// A checklist item of a task.
struct CheckList
{
    std::optional<QString> title;
    std::optional<bool> isCompleted;

    template<typename M = CheckList>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("title", &M::title), field("isCompleted", &M::isCompleted));
    }
    CODEC_RECORD(CheckList);
};

// A task of a stage; child tasks nest to any depth.
struct StageGroupTask
{
    std::optional<QString> title;
    std::optional<bool> isChild;
    std::optional<bool> isCompleted;
    std::optional<QString> priority;
    std::optional<QString> description;
    QList<CheckList> checkLists;
    QList<StageGroupTask> childTasks;
    std::optional<QString> parentTask; // the parent task's id, never a nested task
    std::optional<double> completionPercentage;

    template<typename M = StageGroupTask>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("title", &M::title), field("isChild", &M::isChild),
                             field("isCompleted", &M::isCompleted), field("priority", &M::priority),
                             field("description", &M::description),
                             field("checkLists", &M::checkLists, codec::emptyWhenAbsent),
                             field("childTasks", &M::childTasks, codec::emptyWhenAbsent),
                             field("parentTask", &M::parentTask),
                             field("completionPercentage", &M::completionPercentage));
    }
    CODEC_RECORD(StageGroupTask);
};

// A task holds a list of tasks, so its comparison must be defined here, where the task is
// complete: GCC 12, asked first from inside an enclosing record's comparison, finds no equality
// for the list and deletes the enclosing comparison.
inline bool sameTask(const StageGroupTask &a, const StageGroupTask &b)
{
    return a == b;
}

// One stage of a stage group: the stage is required, so a line without it fails the whole
// group and every list holding it.
struct StageLine
{
    ProjectStageModel stage;
    std::optional<double> percentage;
    QList<StageGroupTask> tasks;

    template<typename M = StageLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("stage", &M::stage), field("percentage", &M::percentage),
                             field("tasks", &M::tasks, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(StageLine);
};

} // namespace project_stage_group_model

// A stage group: a template of project stages, each with its percentage and tasks.
struct ProjectStageGroupModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> name;
    std::optional<bool> isPrivate;
    QList<project_stage_group_model::StageLine> stageLines;

    template<typename M = ProjectStageGroupModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("business", &M::business), field("_id", &M::id),
                             field("name", &M::name), field("isPrivate", &M::isPrivate),
                             field("stageLines", &M::stageLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(ProjectStageGroupModel);
};

QList<ProjectStageGroupModel> projectStageGroupModelFromJson(std::string_view text);
