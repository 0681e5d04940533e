#pragma once

#include "app/data/models/project_stage_group_model.h"
#include "app/widgets/screen_base.h"

class ProjectStageGroupsController;
template<typename R>
class MasterGrid;

// "/project-stage-groups": the stage groups in the master grid, with "Refresh" and "New"; a row's
// edit opens the stage-group form, its delete does nothing (stage groups are never deleted).
class ProjectStageGroupsView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProjectStageGroupsView(ProjectStageGroupsController *controller,
                                    QWidget *parent = nullptr);

    MasterGrid<ProjectStageGroupModel> *grid() const { return m_grid; }

private:
    MasterGrid<ProjectStageGroupModel> *m_grid = nullptr;
};
