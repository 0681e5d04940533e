#pragma once

// What the routes of the projects are opened with (app/routes/route.h says how route arguments
// work). An area that opens one of them includes this header, never the feature that shows it.

#include "app/data/models/project_model.h"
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

} // namespace route_args
