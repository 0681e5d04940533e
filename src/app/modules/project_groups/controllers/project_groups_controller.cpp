#include "app/modules/project_groups/controllers/project_groups_controller.h"

#include "app/core/container.h"
#include "app/data/api/services/project_services.h"
#include "app/helpers/master_list.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"
#include "app/utils/start_task.h"
#include "app/widgets/grid/record_columns.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ProjectGroupsController::ProjectGroupsController(QObject *parent)
    : QObject(parent)
    , groups([] { return ProjectServices::getAllProjectGroups(); },
             project_failures::told(project_failures::groups))
{
    startTask(getData());
}

ProjectGroupsController *ProjectGroupsController::ofSession()
{
    if (auto *found = Container::find<ProjectGroupsController>())
        return found;
    return Container::put(new ProjectGroupsController, {.session = true});
}

QCoro::Task<> ProjectGroupsController::getData()
{
    co_await master_list::reload(&groups);
}

grid::RecordColumns<ProjectGroupModel> ProjectGroupsController::columns()
{
    using namespace grid::look;
    using M = ProjectGroupModel;
    grid::RecordColumns<M> c;
    c.id(0).serial(10);
    c.add(u"Name"_s, &M::name, 30, centre);
    c.add(u"Description"_s, &M::description, 40, centre);
    c.actions(20, {grid::RowAction::edit()});
    return c;
}

void ProjectGroupsController::openNew()
{
    openForm(std::nullopt);
}

void ProjectGroupsController::openEdit(const QString &id)
{
    if (std::optional<ProjectGroupModel> found = master_list::byId(groups.get(), id))
        openForm(found);
}

void ProjectGroupsController::openForm(std::optional<ProjectGroupModel> group)
{
    const QPointer self(this);
    const bool isEdit = group.has_value();
    QCoro::Task<std::optional<bool>> closed = PageStack::pushForResult<bool>(
        routes::addNewProjectGroup, {.isEdit = isEdit, .group = std::move(group)});
    startTask(std::move(closed), this, [self](const std::optional<bool> &) {
        if (self)
            startTask(self->getData());
    });
}
