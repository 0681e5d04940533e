#include "app/modules/tables/controllers/tables_controller.h"
#include "app/data/api/failure_toast.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/data/api/paged.h"
#include "app/data/api/services/order_services.h"
#include "app/data/api/services/table_services.h"
#include "app/helpers/kot_printing.h"
#include "app/routes/app_pages.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> groupIdOf(const TableModel &table)
{
    if (!table.parentGroup || !table.parentGroup->id || table.parentGroup->id->isEmpty())
        return std::nullopt;
    return table.parentGroup->id;
}

// The board's table an order's entry names: its group's list, then the table of that id.
TableModel *boardTable(QList<TableGroup> &groups, const TableModel &entry)
{
    const std::optional<QString> groupId = groupIdOf(entry);
    if (!groupId || !entry.id)
        return nullptr;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const TableGroup &g) { return g.groupId == *groupId; });
    if (group == groups.end())
        return nullptr;
    auto table = std::find_if(group->tables.begin(), group->tables.end(),
                              [&](const TableModel &t) { return t.id == entry.id; });
    return table == group->tables.end() ? nullptr : &*table;
}

} // namespace

TablesController::TablesController(QObject *parent)
    : TablesController(true, parent)
{}

TablesController::TablesController(bool autoLoad, QObject *parent)
    : QObject(parent)
{
    if (autoLoad)
        start();
}

void TablesController::start()
{
    startTask(getOrders());
    startTask(getTables());
}

QCoro::Task<> TablesController::getTables()
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<QList<TableModel>> loaded = co_await TableServices::getTables();
    if (!loaded)
        api::failureToast(loaded.error(), api::FailureToast::followedBy(table_failures::tables));
    if (!self || !loaded)
        co_return;
    QList<TableGroup> groups;
    for (const TableModel &table : std::as_const(*loaded)) {
        const std::optional<QString> groupId = groupIdOf(table);
        if (!groupId)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const TableGroup &g) { return g.groupId == *groupId; });
        if (group == groups.end())
            groups.append(TableGroup{*groupId, {table}});
        else
            group->tables.append(table);
    }
    tables.assign(std::move(*loaded));
    tablesByGroup.assign(std::move(groups));
    setTableOrders(m_openOrders);
}

QCoro::Task<> TablesController::getOrders()
{
    QPointer self(this);
    // The live events that come while the pages are walked are newer than the page that holds
    // their order: they are laid over the walk's list at its end instead of being lost under it.
    const qsizetype firstEvent = m_eventBase + m_walkEvents.size();
    ++m_walks;
    const auto walkEnded = qScopeGuard([this, self] {
        if (self && --m_walks == 0) {
            m_eventBase += m_walkEvents.size();
            m_walkEvents.clear();
        }
    });
    QList<OrderModel> orders;
    for (qint64 page = 0;; ++page) {
        api::Query query{{u"type"_s, u"Dine In"_s},
                         {u"isPaid"_s, u"false"_s},
                         {u"isCompleted"_s, u"false"_s},
                         {u"pageNo"_s, QString::number(page)},
                         {u"limit"_s, QString::number(orderPageSize)}};
        api::Result<api::Page<OrderModel>> answer =
            co_await OrderServices::getOrders(std::move(query));
        if (!answer)
            api::failureToast(answer.error(),
                              api::FailureToast::followedBy(order_failures::ordersFetched));
        if (!self || !answer)
            co_return;
        orders.append(answer->records);
        // A page that brings nothing ends the walk too, whatever the counts say.
        if (answer->records.isEmpty() || page + 1 >= answer->totalPages)
            break;
    }
    for (qsizetype i = firstEvent - m_eventBase; i < m_walkEvents.size(); ++i) {
        const WalkEvent &event = m_walkEvents.at(i);
        orders.removeIf(
            [&](const OrderModel &o) { return event.order.id && o.id == event.order.id; });
        if (!event.removeOnly)
            orders.prepend(event.order);
    }
    m_openOrders = orders;
    setTableOrders(orders);
}

QStringList TablesController::getTableGroups() const
{
    QStringList names;
    for (const TableGroup &group : tablesByGroup()) {
        if (group.tables.isEmpty())
            continue;
        const TableModel &first = group.tables.first();
        names.append(first.parentGroup ? first.parentGroup->name.value_or(QString()) : QString());
    }
    return names;
}

QList<TableModel> TablesController::selectedTables() const
{
    const int index = selectedGroupIndex();
    const QList<TableGroup> &groups = tablesByGroup();
    return index >= 0 && index < groups.size() ? groups.at(index).tables : QList<TableModel>{};
}

void TablesController::setTableOrders(const QList<OrderModel> &orders)
{
    tablesByGroup.update([&](QList<TableGroup> &groups) {
        for (TableGroup &group : groups) {
            for (TableModel &table : group.tables)
                table.orders.clear();
        }
        for (const OrderModel &order : orders) {
            for (const TableModel &entry : order.table.value_or(QList<TableModel>{})) {
                if (TableModel *table = boardTable(groups, entry))
                    table->orders.append(order);
            }
        }
    });
}

void TablesController::setTableOrder(const OrderModel &order, bool removeOnly)
{
    if (m_walks > 0)
        m_walkEvents.append(WalkEvent{order, removeOnly});
    m_openOrders.removeIf([&](const OrderModel &o) { return order.id && o.id == order.id; });
    if (!removeOnly)
        m_openOrders.prepend(order);
    tablesByGroup.update([&](QList<TableGroup> &groups) {
        for (const TableModel &entry : order.table.value_or(QList<TableModel>{})) {
            TableModel *table = boardTable(groups, entry);
            if (!table)
                continue;
            const auto same = std::find_if(table->orders.begin(), table->orders.end(),
                                           [&](const OrderModel &o) { return o.id == order.id; });
            if (same != table->orders.end())
                table->orders.erase(same);
            if (!removeOnly)
                table->orders.append(order);
        }
    });
}

route_args::PosV2 TablesController::newOrderArguments(const std::optional<TableModel> &table)
{
    route_args::PosV2 arguments;
    arguments.isOrderMode = true;
    if (table) {
        OrderModel fresh;
        TableModel only = *table;
        only.orders.clear();
        fresh.table = QList<TableModel>{only};
        arguments.order = std::move(fresh);
    }
    return arguments;
}

route_args::PosV2 TablesController::existingOrderArguments(const OrderModel &order)
{
    route_args::PosV2 arguments;
    if (order.invoiceId) {
        if (const SaleModel *sale = order.invoiceId->record(); sale && sale->id)
            arguments.sale = *sale;
    }
    arguments.isEditMode = arguments.sale.has_value();
    arguments.isOrderMode = true;
    arguments.isEditOrder = true;
    arguments.order = order;
    return arguments;
}

void TablesController::openPosV2(const route_args::PosV2 &arguments)
{
    AppPages::pushAfresh(routes::posV2, arguments);
}

void TablesController::viewOrder(const OrderModel &order)
{
    const SessionState *session = SessionState::instance();
    const QString addedBy = order.addedBy ? order.addedBy->id.value_or(QString()) : QString();
    const QString staff = order.staff ? order.staff->id.value_or(QString()) : QString();
    if (!session || !session->orderEditingPermissionHandler(addedBy, staff)) {
        snackbarV2(AlertType::error, u"No Permission"_s);
        return;
    }
    openPosV2(existingOrderArguments(order));
}

void TablesController::printOrder(const OrderModel &order)
{
    KotPrinting::print(order);
}

void TablesController::refreshOrders()
{
    startTask(getOrders());
}
