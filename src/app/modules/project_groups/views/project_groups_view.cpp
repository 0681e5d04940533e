#include "app/modules/project_groups/views/project_groups_view.h"

#include "app/helpers/master_screen.h"
#include "app/modules/project_groups/controllers/project_groups_controller.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"

using namespace Qt::StringLiterals;

ProjectGroupsView::ProjectGroupsView(ProjectGroupsController *c, QWidget *parent)
    : ScreenBase(u"Project Groups"_s, parent)
{
    if (!c)
        return;
    m_grid = new RecordGrid<ProjectGroupModel>(ProjectGroupsController::columns());
    m_grid->setObjectName(u"groupsGrid"_s);
    master_screen::bindFormPages(this, m_grid, &c->groups, c);
}
