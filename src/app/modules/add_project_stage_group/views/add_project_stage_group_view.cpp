#include "app/modules/add_project_stage_group/views/add_project_stage_group_view.h"

#include "app/modules/add_project_stage_group/controllers/add_project_stage_group_controller.h"
#include "app/modules/add_project_stage_group/widgets/stage_lines_table.h"
#include "app/utils/start_task.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/entry_table.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddProjectStageGroupView::AddProjectStageGroupView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddProjectStageGroupController>();
    if (!c)
        return;
    build(c, c->form, &AddProjectStageGroupController::saveHandler,
          {.title = c->title(),
           .columns = 1,
           .panelTitle = u"Project Stage Group Information"_s,
           .panelNote = u"Please fill in the information below, Required *"_s});
    setTitle(c->title(isSmall()));
    connect(this, &ScreenBase::smallChanged, this,
            [this, c](bool small) { setTitle(c->title(small)); });

    const QPointer<AddProjectStageGroupController> guard(c);
    m_lines = stage_lines_table::make({.lines = &c->stageLines,
                                       .entry = &c->entry,
                                       .chosen =
                                           [guard](const ProjectStageModel &stage) {
                                               if (guard)
                                                   guard->chooseStage(stage);
                                           },
                                       .typed =
                                           [guard](const QString &text) {
                                               if (guard)
                                                   guard->typePercentage(text);
                                           },
                                       .tick =
                                           [guard] {
                                               if (guard)
                                                   startTask(guard->addTaskLineDialog());
                                           },
                                       .remove =
                                           [guard](qsizetype at) {
                                               if (guard)
                                                   guard->stageRemoveHandler(at);
                                           }});
    m_lines->setMinimumHeight(260);
    addBelowForm(new ContainerWrapper(m_lines, {.title = u"Stages"_s}));
}
