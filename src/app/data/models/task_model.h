#pragma once

// The task board: a board stage holds its tasks and a task holds the stage it stands in, so both
// are declared here; a task's parent task is boxed.

#include "app/data/json/codec.h"
#include "app/data/models/project_model.h"
#include "app/data/models/task_group_model.h"
#include "app/data/models/user_model.h"

struct TaskModel;

// The job-sheet and stage-group files have a `CheckList` of their own.
namespace task_model {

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

} // namespace task_model

// A column of the task board with the tasks in it. The colour is a text such as "0xFF7c5ee9".
struct TaskStageModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> type; // "InProgress", "Hold", "Completed", "Cancelled"
    std::optional<QString> color;
    std::optional<qint64> sortIndex;
    QList<TaskModel> taskLines;

    template<typename M = TaskStageModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("_id", &M::id), field("name", &M::name), field("type", &M::type),
                             field("color", &M::color), field("sortIndex", &M::sortIndex),
                             field("taskLines", &M::taskLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(TaskStageModel);
};

// A task. Its `history` is kept as it arrived and written back unchanged: the entry screen sends
// the whole task on every change, and an emptied history would erase the server's.
struct TaskModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> title;
    std::optional<double> percentage;
    std::optional<bool> isChild;
    std::optional<bool> isCompleted;
    codec::Box<TaskModel> parentTask;
    QList<UserModel> assignedStaffs;
    std::optional<QString> assignedTeam;
    std::optional<DateTimeValue> deadline;
    std::optional<QString> priority; // "Low", "Medium", "High", "Urgent"
    QList<boost::json::value> comments;
    std::optional<boost::json::value> history;
    std::optional<ProjectModel> project;
    std::optional<QString> lead; // a lead's reference, never a nested lead
    std::optional<QString> description;
    QList<QString> tags; // "New", "Fast", "Important", "Normal"
    std::optional<TaskStageModel> parentStage;
    std::optional<TaskGroupModel> taskGroup;
    std::optional<UserModel> addedBy;
    QList<task_model::CheckList> checkLists;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;

    template<typename M = TaskModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("location", &M::location),
            field("title", &M::title), field("isChild", &M::isChild),
            field("isCompleted", &M::isCompleted), field("parentTask", &M::parentTask),
            field("percentage", &M::percentage),
            field("assignedStaffs", &M::assignedStaffs, codec::emptyWhenAbsent),
            field("assignedTeam", &M::assignedTeam),
            field("deadline", &M::deadline, codec::localDate), field("priority", &M::priority),
            field("comments", &M::comments, codec::emptyWhenAbsent),
            field("history", &M::history,
                  codec::nullWrittenAs([] { return boost::json::value(boost::json::array()); })),
            field("project", &M::project), field("lead", &M::lead),
            field("description", &M::description), field("tags", &M::tags, codec::emptyWhenAbsent),
            field("parentStage", &M::parentStage), field("taskGroup", &M::taskGroup),
            field("addedBy", &M::addedBy),
            field("checkLists", &M::checkLists, codec::emptyWhenAbsent),
            field("createdAt", &M::createdAt, codec::localDate),
            field("updatedAt", &M::updatedAt, codec::localDate));
    }
    CODEC_RECORD(TaskModel);
};

QList<TaskModel> taskModelsFromJson(std::string_view text);

TaskModel taskModelFromJson(std::string_view text);
