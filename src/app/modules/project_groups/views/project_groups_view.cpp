#include "app/modules/project_groups/views/project_groups_view.h"

#include "app/modules/project_groups/controllers/project_groups_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/list_screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProjectGroupsView::ProjectGroupsView(ProjectGroupsController *c, QWidget *parent)
    : ScreenBase(u"Project Groups"_s, parent)
{
    if (!c)
        return;
    m_grid = new RecordGrid<ProjectGroupModel>(ProjectGroupsController::columns());
    m_grid->setObjectName(u"groupsGrid"_s);
    const QPointer<ProjectGroupsController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    addAction(u"New"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->openNew();
    });
    bindList(this, m_grid, &c->groups, {.exports = false});
    m_grid->onAction(u"edit"_s, this, [guarded](const ProjectGroupModel &row) {
        if (guarded)
            guarded->openEdit(row.id.value_or(QString()));
    });
}
