#include "app/modules/add_table/controllers/add_table_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/core/container.h"
#include "app/data/api/services/table_services.h"
#include "app/helpers/form_save.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

AddTableController::AddTableController(QObject *parent)
    : AddTableController(PageStack::arguments(routes::addTable), true, parent)
{}

AddTableController::AddTableController(const std::optional<route_args::AddTable> &arguments,
                                       bool loadGroups, QObject *parent)
    : QObject(parent)
{
    chairs.setValidator([](const std::optional<qint64> &count) {
        return count ? QString() : u"No Of Chairs Is Required"_s;
    });
    if (loadGroups)
        startTask(getTableGroups());
    onInit(arguments);
    connect(&tableGroups, &RxBase::changed, this, [this] {
        ChoiceField::Choices choices;
        for (const TableGroupModel &group : tableGroups())
            choices.append({group.id.value_or(QString()), group.name.value_or(QString())});
        parentGroup.setChoices(choices);
    });
}

void AddTableController::onInit(const std::optional<route_args::AddTable> &arguments)
{
    if (!arguments)
        return;
    isEdit = true;
    const TableModel &record = arguments->table;
    table = record;
    form.load(record);
    parentGroup.load(record.parentGroup ? record.parentGroup->id.value_or(QString()) : QString());
}

QString AddTableController::title() const
{
    return isEdit() ? u"Edit Table"_s : u"Add New Table"_s;
}

QCoro::Task<> AddTableController::getTableGroups()
{
    QPointer self(this);
    api::Result<QList<TableGroupModel>> loaded = co_await TableServices::getTableGroups();
    if (!loaded)
        api::failureToast(loaded.error(), api::FailureToast::followedBy(table_failures::groups));
    if (self && loaded)
        tableGroups.assign(std::move(*loaded));
}

TableModel AddTableController::tableToSave() const
{
    TableModel record;
    record.id = table().id;
    if (const SessionState *session = SessionState::instance())
        record.location = session->selectedLocation().id;
    record = form.store(std::move(record));
    record.shape = u"Rectangle"_s;
    TableGroupModel group;
    group.id = parentGroup();
    record.parentGroup = group;
    return record;
}

QCoro::Task<bool> AddTableController::save()
{
    if (!form.validate())
        co_return false;
    const TableModel record = tableToSave();
    const bool edit = isEdit();
    if (!co_await form_save::send(
            this, isLoading,
            edit ? TableServices::updateTable(record) : TableServices::createTable(record),
            api::FailureToast::followedBy(edit ? table_failures::tableUpdated
                                               : table_failures::tableCreated),
            u"Success"_s))
        co_return false;
    if (Container::isRegistered<TablesController>())
        startTask(Container::find<TablesController>()->getTables());
    co_return true;
}

QCoro::Task<> AddTableController::saveHandler()
{
    co_await save();
}
