#include "app/modules/table_management/controllers/table_management_controller.h"

#include "app/data/api/services/table_services.h"
#include "app/helpers/guarded_action.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_arguments.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/widgets/snackbar.h"

#include <QPointer>

#include <functional>

using namespace Qt::StringLiterals;
using grid::ColumnType;
using grid::GridValue;

namespace {

// The columns both grids share: the hidden id, the serial number and the name.
template<typename R>
void addLeadingColumns(grid::RecordColumns<R> &columns)
{
    const Qt::Alignment centre = Qt::AlignCenter;
    columns.add(grid::idColumn(15), &R::id)
        .add(grid::serialColumn(10))
        .add({.title = u"Name"_s,
              .field = u"name"_s,
              .width = 35,
              .minWidth = 35,
              .alignment = centre},
             &R::name);
}

grid::GridColumn actionColumn()
{
    return {.title = u"•••"_s,
            .field = u"action"_s,
            .type = ColumnType::number,
            .pattern = u"#,###.##"_s,
            .width = 25,
            .minWidth = 25,
            .alignment = Qt::AlignCenter,
            .buttonText = u"Edit"_s};
}

} // namespace

TableManagementController::TableManagementController(QObject *parent)
    : TableManagementController(true, parent)
{}

TableManagementController::TableManagementController(bool autoLoad, QObject *parent)
    : QObject(parent)
{
    if (autoLoad)
        refresh();
}

grid::RecordColumns<TableModel> TableManagementController::getTableHeadTables()
{
    grid::RecordColumns<TableModel> columns;
    addLeadingColumns(columns);
    columns
        .add({.title = u"Shape"_s, .field = u"shape"_s, .width = 20, .minWidth = 20},
             &TableModel::shape)
        .add({.title = u"No Of Chairs"_s,
              .field = u"chairs"_s,
              .type = ColumnType::number,
              .pattern = u"#,###"_s,
              .width = 25,
              .minWidth = 25},
             &TableModel::chairs)
        .add({.title = u"Group"_s, .field = u"group"_s, .width = 20, .minWidth = 20},
             [](const TableModel &t) {
                 return GridValue(t.parentGroup ? t.parentGroup->name.value_or(QString())
                                                : QString());
             })
        .add(actionColumn());
    return columns;
}

grid::RecordColumns<TableGroupModel> TableManagementController::getTableHeadTGroups()
{
    grid::RecordColumns<TableGroupModel> columns;
    addLeadingColumns(columns);
    columns.add(actionColumn());
    return columns;
}

void TableManagementController::loadStarted()
{
    ++m_loads;
    isLoading = true;
}

// The indicator stays until the last load under way has ended, so the grid built then shows
// both lists.
void TableManagementController::loadEnded()
{
    m_loads = std::max(0, m_loads - 1);
    if (m_loads == 0)
        isLoading = false;
}

QCoro::Task<> TableManagementController::getTables()
{
    QPointer self(this);
    loadStarted();
    api::Result<QList<TableModel>> loaded = co_await TableServices::getTables();
    if (!self)
        co_return;
    if (loaded)
        tables.assign(std::move(*loaded));
    loadEnded();
}

QCoro::Task<> TableManagementController::getTableGroups()
{
    QPointer self(this);
    loadStarted();
    api::Result<QList<TableGroupModel>> loaded = co_await TableServices::getTableGroups();
    if (!self)
        co_return;
    if (loaded)
        tableGroups.assign(std::move(*loaded));
    loadEnded();
}

void TableManagementController::refresh()
{
    QCoro::connect(getTables(), this, [] {});
    QCoro::connect(getTableGroups(), this, [] {});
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
    const SessionState *session = SessionState::instance();
    if (session)
        group.location = session->selectedLocation().id;
    co_return co_await saveTableGroup(groupForm.store(std::move(group)));
}

QCoro::Task<bool> TableManagementController::saveTableGroup(TableGroupModel group)
{
    const bool isNew = !group.id || group.id->isEmpty();
    if (isNew)
        group.id = QString();
    QPointer self(this);
    const auto send = [group, isNew] {
        return isNew ? TableServices::createTableGroup(group)
                     : TableServices::updateTableGroup(group);
    };
    // The table services show their own failures.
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
    QCoro::connect(std::move(saved), this, [this](const std::optional<bool> &done) {
        if (done.value_or(false))
            refresh();
    });
}
