#include "app/modules/project_stages/controllers/project_stages_controller.h"

#include "app/core/container.h"
#include "app/data/api/services/project_services.h"
#include "app/helpers/master_list.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/master_grid.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProjectStagesController::ProjectStagesController(QObject *parent)
    : QObject(parent)
    , stages([] { return ProjectServices::getStages(); },
             project_failures::told(project_failures::stages))
{
    startTask(getData());
}

ProjectStagesController *ProjectStagesController::ofSession()
{
    if (auto *found = Container::find<ProjectStagesController>())
        return found;
    return Container::put(new ProjectStagesController, {.session = true});
}

QCoro::Task<> ProjectStagesController::getData()
{
    co_await master_list::reload(&stages);
}

grid::RecordColumns<ProjectStageModel> ProjectStagesController::columns()
{
    using namespace grid::look;
    using M = ProjectStageModel;
    return master_grid::columns<M>([](grid::RecordColumns<M> &c) {
        c.add(u"Name"_s, &M::name, 20);
        c.add(u"Description"_s, &M::description, 30);
    });
}

void ProjectStagesController::openNew()
{
    openForm(std::nullopt);
}

void ProjectStagesController::openEdit(const QString &id)
{
    if (std::optional<ProjectStageModel> found = master_list::byId(stages.get(), id))
        openForm(found);
}

void ProjectStagesController::openForm(std::optional<ProjectStageModel> stage)
{
    const QPointer self(this);
    const bool isEdit = stage.has_value();
    QCoro::Task<std::optional<bool>> closed = PageStack::pushForResult<bool>(
        routes::addProjectStage, {.isEdit = isEdit, .stage = std::move(stage)});
    startTask(std::move(closed), this, [self](const std::optional<bool> &) {
        if (self)
            startTask(self->getData());
    });
}
