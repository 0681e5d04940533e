#pragma once

// What the routes of the projects are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them includes this header, never the feature that shows it.

#include "app/data/models/project_group_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/project_stage_group_model.h"
#include "app/data/models/project_stage_model.h"
#include "app/routes/route_names.h"

#include <optional>

#include <QString>

namespace route_args {

// "/project-detail": the project, by its id.
struct ProjectDetail
{
    QString id;
};

// "/add-project": a new project, or `project` to edit (`isEdit`). Whoever opens it and reloads
// when it closes waits for the page to leave (PageStack::pushForResult), saved or not.
struct AddProject
{
    bool isEdit = false;
    std::optional<ProjectModel> project;
};

// "/add-new-project-group": a new group, or `group` to edit. The masters' forms below are opened
// the same way: the opener waits for the page to leave and reloads its list then.
struct AddNewProjectGroup
{
    bool isEdit = false;
    std::optional<ProjectGroupModel> group;
};

// "/add-project-stage": a new stage, or `stage` to edit.
struct AddProjectStage
{
    bool isEdit = false;
    std::optional<ProjectStageModel> stage;
};

// "/add-project-stage-group": a new stage group, or `group` to edit.
struct AddProjectStageGroup
{
    bool isEdit = false;
    std::optional<ProjectStageGroupModel> group;
};

// "/task-detail": the task, by its id, and the place on the board of the stage it stands in
// (the page's stage strip marks the stages up to it).
struct TaskDetail
{
    QString id;
    int stageIndex = 0;
};

} // namespace route_args
