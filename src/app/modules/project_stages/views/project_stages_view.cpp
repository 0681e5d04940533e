#include "app/modules/project_stages/views/project_stages_view.h"

#include "app/modules/project_stages/controllers/project_stages_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/list_screen.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProjectStagesView::ProjectStagesView(ProjectStagesController *c, QWidget *parent)
    : ScreenBase(u"Project Stages"_s, parent)
{
    if (!c)
        return;
    m_grid = new MasterGrid<ProjectStageModel>(ProjectStagesController::columns(), &c->stages,
                                               &c->pageSize);
    m_grid->setObjectName(u"stagesGrid"_s);
    const QPointer<ProjectStagesController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    addAction(u"New"_s, u"plus"_s, [guarded] {
        if (guarded)
            guarded->openNew();
    });
    bindList(this, m_grid, &c->stages, {.exports = false});
    m_grid->onAction(u"edit"_s, this, [guarded](const ProjectStageModel &row) {
        if (guarded)
            guarded->openEdit(row.id.value_or(QString()));
    });
    // Stages cannot be deleted: the server keeps no removal of them.
    m_grid->onAction(u"delete"_s, this, [](const ProjectStageModel &) {});
}
