#pragma once

#include "app/core/provided.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/project_model.h"

// The selected location's projects as the projects' list controller holds them, which the
// project pickers offer (the split of an amount over projects, the POS's extra payment). The
// owner of the list provides it (provided::provide<ProjectListSource>); the first picker to
// show asks for the load and the later ones share it. Nothing provided offers no project.
class ProjectListSource
{
public:
    virtual ~ProjectListSource() = default;
    virtual const api::RecordList<ProjectModel> &projectList() const = 0;
    // The first load, unless one was asked for already.
    virtual void loadProjectList() = 0;
};
