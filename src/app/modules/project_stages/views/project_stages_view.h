#pragma once

#include "app/data/models/project_stage_model.h"
#include "app/widgets/screen_base.h"

class ProjectStagesController;
template<typename R>
class MasterGrid;

// "/project-stages": the stages in the master grid, with "Refresh" and "New"; a row's edit opens
// the stage form, its delete does nothing (stages are never deleted).
class ProjectStagesView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ProjectStagesView(ProjectStagesController *controller, QWidget *parent = nullptr);

    MasterGrid<ProjectStageModel> *grid() const { return m_grid; }

private:
    MasterGrid<ProjectStageModel> *m_grid = nullptr;
};
