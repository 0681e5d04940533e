#pragma once

// Stand-in for the projects' list controller until the projects feature lands, which replaces
// it with its own controller serving the same interface. Only what the project pickers read is
// here: the first page of the selected location's projects, loaded when a picker first asks.

#include "app/data/api/paged_list.h"
#include "app/data/models/project_model.h"
#include "app/helpers/project_list_source.h"

#include <QObject>

class ProjectsViewController
    : public QObject
    , public ProjectListSource
{
    Q_OBJECT
public:
    explicit ProjectsViewController(QObject *parent = nullptr);

    // The first page: "location", "limit" 25 and "pageNo" 0. A failed load keeps the list.
    api::RecordList<ProjectModel> projects;

    const api::RecordList<ProjectModel> &projectList() const override { return projects; }
    // Once; again only after a load that failed (the next picker shown retries it).
    void loadProjectList() override;
    // The page again, for the location now selected.
    void getData() { projects.reload(); }
};
