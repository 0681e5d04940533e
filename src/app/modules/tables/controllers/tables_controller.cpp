#include "app/modules/tables/controllers/tables_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/container.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/paged.h"
#include "app/data/api/services/table_services.h"
#include "app/helpers/kot_printing.h"
#include "app/modules/pending/orders_controller.h"
#include "app/routes/controller_registry.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/utils/permission_checks.h"
#include "app/widgets/snackbar.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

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

OrdersController *orderList()
{
    if (!Container::isRegistered<OrdersController>())
        Container::lazyPut<OrdersController>([] { return new OrdersController; });
    return Container::find<OrdersController>();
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
    QCoro::connect(getOrders(), this, [] {});
    QCoro::connect(getTables(), this, [] {});
}

QCoro::Task<> TablesController::getTables()
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    api::Result<QList<TableModel>> loaded = co_await TableServices::getTables();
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
    setTableOrders(knownOrders());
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
            co_await api::page<OrderModel>(u"order"_s, std::move(query));
        if (!self)
            co_return;
        if (!answer) {
            (void)api::failureToast(std::move(answer));
            snackbarV2(AlertType::error, u"Order Fetch Failed"_s);
            co_return;
        }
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
    orderList()->orders.assign(orders);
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

QList<OrderModel> TablesController::knownOrders()
{
    return Container::isPrepared<OrdersController>() ? Container::find<OrdersController>()->orders()
                                                     : QList<OrderModel>{};
}

QVariantList TablesController::newOrderArguments(const std::optional<TableModel> &table)
{
    QVariant order;
    if (table) {
        OrderModel fresh;
        TableModel only = *table;
        only.orders.clear();
        fresh.table = QList<TableModel>{only};
        order = QVariant::fromValue(fresh);
    }
    return {routes::posV2.toString(), false, QVariant(), true, false, order};
}

QVariantList TablesController::existingOrderArguments(const OrderModel &order)
{
    std::optional<SaleModel> invoice;
    if (order.invoiceId) {
        if (const SaleModel *sale = order.invoiceId->record(); sale && sale->id)
            invoice = *sale;
    }
    return {routes::posV2.toString(),
            invoice.has_value(),
            invoice ? QVariant::fromValue(*invoice) : QVariant(),
            true,
            true,
            QVariant::fromValue(order)};
}

void TablesController::openPosV2(const QVariantList &arguments)
{
    const QString posController = u"PosV2Controller"_s;
    if (ControllerRegistry::isRegistered(posController))
        ControllerRegistry::remove(posController);
    QTimer::singleShot(200, [arguments] { PageStack::push(routes::posV2, arguments); });
}

void TablesController::viewOrder(const OrderModel &order)
{
    const SessionState *session = SessionState::instance();
    std::optional<PermissionHolder> holder;
    if (session && session->user().id && !session->user().id->isEmpty()) {
        const UserModel &user = session->user();
        holder = PermissionHolder{user.id, user.admin.value_or(false),
                                  user.role ? std::optional(user.role->permissions) : std::nullopt};
    }
    const QString addedBy = order.addedBy ? order.addedBy->id.value_or(QString()) : QString();
    const QString staff = order.staff ? order.staff->id.value_or(QString()) : QString();
    if (!checkOrderEditingPermission(holder, addedBy, staff)) {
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
    QCoro::connect(getOrders(), this, [] {});
}
