#include "app/modules/project_stage_groups/controllers/project_stage_groups_controller.h"

#include "app/core/container.h"
#include "app/data/api/services/project_services.h"
#include "app/helpers/master_list.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/master_grid.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProjectStageGroupsController::ProjectStageGroupsController(QObject *parent)
    : QObject(parent)
    , groups([] { return ProjectServices::getStageGroups(); },
             project_failures::told(project_failures::stageGroups))
{
    startTask(getData());
}

ProjectStageGroupsController *ProjectStageGroupsController::ofSession()
{
    if (auto *found = Container::find<ProjectStageGroupsController>())
        return found;
    return Container::put(new ProjectStageGroupsController, {.session = true});
}

QCoro::Task<> ProjectStageGroupsController::getData()
{
    co_await master_list::reload(&groups);
}

grid::RecordColumns<ProjectStageGroupModel> ProjectStageGroupsController::columns()
{
    using namespace grid::look;
    using M = ProjectStageGroupModel;
    return master_grid::columns<M>([](grid::RecordColumns<M> &c) {
        c.add(u"Name"_s, &M::name, 20);
        c.add(u"Total Stage"_s, u"stageLines"_s, 30, &ProjectStageGroupsController::stageNames);
    });
}

QString ProjectStageGroupsController::stageNames(const ProjectStageGroupModel &group)
{
    QStringList names;
    for (const project_stage_group_model::StageLine &line : group.stageLines)
        names.append(line.stage.name.value_or(QString()));
    return names.join(u", "_s);
}

void ProjectStageGroupsController::openNew()
{
    openForm(std::nullopt);
}

void ProjectStageGroupsController::openEdit(const QString &id)
{
    if (std::optional<ProjectStageGroupModel> found = master_list::byId(groups.get(), id))
        openForm(found);
}

void ProjectStageGroupsController::openForm(std::optional<ProjectStageGroupModel> group)
{
    const QPointer self(this);
    const bool isEdit = group.has_value();
    QCoro::Task<std::optional<bool>> closed = PageStack::pushForResult<bool>(
        routes::addProjectStageGroup, {.isEdit = isEdit, .group = std::move(group)});
    startTask(std::move(closed), this, [self](const std::optional<bool> &) {
        if (self)
            startTask(self->getData());
    });
}
