#include "app/modules/table_management/controllers/table_management_controller.h"

#include "app/data/api/services/table_services.h"
#include "app/helpers/guarded_action.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The columns both grids share: the hidden id, the serial number and the name; the edit button
// closes the row.
template<typename R>
grid::RecordColumns<R> leadingColumns()
{
    grid::RecordColumns<R> c;
    c.id(15).serial(10);
    c.add(u"Name"_s, &R::name, 35, grid::look::centre);
    return c;
}

QString groupOf(const TableModel &t)
{
    return t.parentGroup ? t.parentGroup->name.value_or(QString()) : QString();
}

} // namespace

TableManagementController::TableManagementController(QObject *parent)
    : QObject(parent)
{
    tables.loadOnce();
    tableGroups.loadOnce();
}

grid::RecordColumns<TableModel> TableManagementController::tableColumns()
{
    grid::RecordColumns<TableModel> c = leadingColumns<TableModel>();
    c.add(u"Shape"_s, &TableModel::shape, 20);
    c.add(u"No Of Chairs"_s, &TableModel::chairs, 25, grid::look::number);
    c.add(u"Group"_s, u"group"_s, 20, &groupOf);
    c.actions(25, {grid::RowAction::edit()});
    return c;
}

grid::RecordColumns<TableGroupModel> TableManagementController::groupColumns()
{
    return leadingColumns<TableGroupModel>().actions(25, {grid::RowAction::edit()});
}

void TableManagementController::refresh()
{
    tables.reload();
    tableGroups.reload();
}

void TableManagementController::addTableGroup(const QString &id, const QString &name)
{
    editingGroupId = id;
    groupName.load(name);
    Q_EMIT groupDialogRequested();
}

QCoro::Task<bool> TableManagementController::saveGroupHandler()
{
    TableGroupModel group;
    group.id = editingGroupId;
    if (const SessionState *session = SessionState::instance())
        group.location = session->selectedLocation().id;
    co_return co_await saveTableGroup(groupForm.store(std::move(group)));
}

namespace {

// A group written, a failed call told with the name of what failed.
QCoro::Task<api::Result<bool>> sendGroup(TableGroupModel group, bool isNew)
{
    api::Result<bool> sent;
    // Two awaits kept out of one ?: : GCC 12 destroys such a result twice.
    if (isNew)
        sent = co_await TableServices::createTableGroup(group);
    else
        sent = co_await TableServices::updateTableGroup(group);
    if (!sent) {
        api::failureToast(sent.error(),
                          api::FailureToast::followedBy(isNew ? table_failures::groupCreated
                                                              : table_failures::groupUpdated));
    }
    co_return sent;
}

} // namespace

QCoro::Task<bool> TableManagementController::saveTableGroup(TableGroupModel group)
{
    const bool isNew = !group.id || group.id->isEmpty();
    if (isNew)
        group.id = QString();
    QPointer self(this);
    const auto send = [group, isNew] { return sendGroup(group, isNew); };
    // sendGroup tells a failed call; a "success": false answer keeps the dialog and says nothing.
    QCoro::Task<std::optional<bool>> saving =
        guardedAction({}, send, isNew ? u"Successfully added"_s : u"Successfully updated"_s,
                      api::FailureToast::off());
    const std::optional<bool> saved = co_await std::move(saving);
    if (!saved)
        co_return false;
    if (self)
        groupName.load(QString());
    co_return true;
}

void TableManagementController::openTableForm(const std::optional<TableModel> &table)
{
    QCoro::Task<std::optional<bool>> saved =
        table ? PageStack::pushForResult<bool>(routes::addTable, {*table})
              : PageStack::pushForResult<bool>(routes::addTable);
    startTask(std::move(saved), this, [this](const std::optional<bool> &done) {
        if (done.value_or(false))
            refresh();
    });
}
