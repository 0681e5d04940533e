#include "app/modules/project_stage_groups/views/project_stage_groups_view.h"

#include "app/helpers/master_screen.h"
#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/list_screen.h"

using namespace Qt::StringLiterals;

ProjectStageGroupsView::ProjectStageGroupsView(ProjectStageGroupsController *c, QWidget *parent)
    : ScreenBase(u"Stage Groups"_s, parent)
{
    if (!c)
        return;
    m_grid = new MasterGrid<ProjectStageGroupModel>(ProjectStageGroupsController::columns(),
                                                    &c->groups, &c->pageSize);
    m_grid->setObjectName(u"stageGroupsGrid"_s);
    master_screen::bindFormPages(this, m_grid, &c->groups, c);
    // Stage groups cannot be deleted: the server keeps no removal of them.
    m_grid->onAction(u"delete"_s, this, [](const ProjectStageGroupModel &) {});
}
