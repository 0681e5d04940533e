#pragma once

#include "app/data/api/paged.h"
#include "app/data/models/project_model.h"

// The project searches of projects and tasks.
class ProjectServices
{
public:
    // GET "project?<query>": one page of projects. A failure shows the client's text, then
    // "Projects Fetching Failed".
    static QCoro::Task<api::Result<api::Page<ProjectModel>>> getAllProjects(api::Query query);
};
