#include "app/modules/project_stage_groups/views/project_stage_groups_view.h"

#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/list_screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProjectStageGroupsView::ProjectStageGroupsView(ProjectStageGroupsController *c, QWidget *parent)
    : ScreenBase(u"Stage Groups"_s, parent)
{
    if (!c)
        return;
    m_grid = new MasterGrid<ProjectStageGroupModel>(ProjectStageGroupsController::columns(),
                                                    &c->groups, &c->pageSize);
    m_grid->setObjectName(u"stageGroupsGrid"_s);
    const QPointer<ProjectStageGroupsController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    addAction(u"New"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->openNew();
    });
    bindList(this, m_grid, &c->groups, {.exports = false});
    m_grid->onAction(u"edit"_s, this, [guarded](const ProjectStageGroupModel &row) {
        if (guarded)
            guarded->openEdit(row.id.value_or(QString()));
    });
    // Stage groups cannot be deleted: the server keeps no removal of them.
    m_grid->onAction(u"delete"_s, this, [](const ProjectStageGroupModel &) {});
}
