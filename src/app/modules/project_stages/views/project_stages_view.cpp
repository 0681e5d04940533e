#include "app/modules/project_stages/views/project_stages_view.h"

#include "app/helpers/master_screen.h"
#include "app/modules/project_stages/controllers/project_stages_controller.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/list_screen.h"

using namespace Qt::StringLiterals;

ProjectStagesView::ProjectStagesView(ProjectStagesController *c, QWidget *parent)
    : ScreenBase(u"Project Stages"_s, parent)
{
    if (!c)
        return;
    m_grid = new MasterGrid<ProjectStageModel>(ProjectStagesController::columns(), &c->stages,
                                               &c->pageSize);
    m_grid->setObjectName(u"stagesGrid"_s);
    master_screen::bindFormPages(this, m_grid, &c->stages, c);
    // Stages cannot be deleted: the server keeps no removal of them.
    m_grid->onAction(u"delete"_s, this, [](const ProjectStageModel &) {});
}
