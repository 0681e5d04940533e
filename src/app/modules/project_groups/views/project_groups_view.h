#pragma once

#include "app/data/models/project_group_model.h"
#include "app/widgets/screen_base.h"

class ProjectGroupsController;
template<typename R>
class RecordGrid;

// "/project-groups": the groups with "Refresh" and "New"; a row's edit opens the group form.
class ProjectGroupsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProjectGroupsView(ProjectGroupsController *controller, QWidget *parent = nullptr);

    RecordGrid<ProjectGroupModel> *grid() const { return m_grid; }

private:
    RecordGrid<ProjectGroupModel> *m_grid = nullptr;
};
