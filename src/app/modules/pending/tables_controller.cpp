#include "app/modules/pending/tables_controller.h"

#include <algorithm>

void TablesController::setTableOrder(const OrderModel &order, bool removeOnly)
{
    tablesByGroup.update([&](QList<TableGroup> &groups) {
        for (const TableModel &ref : order.table.value_or(QList<TableModel>{})) {
            const std::optional<QString> groupId =
                ref.parentGroup ? ref.parentGroup->id : std::nullopt;
            auto group = std::find_if(groups.begin(), groups.end(), [&](const TableGroup &g) {
                return groupId && g.groupId == *groupId;
            });
            if (group == groups.end())
                continue;
            auto table =
                std::find_if(group->tables.begin(), group->tables.end(),
                             [&](const TableModel &t) { return ref.id && t.id == ref.id; });
            if (table == group->tables.end())
                continue;
            table->orders.removeIf([&](const OrderModel &o) { return o.id == order.id; });
            if (!removeOnly)
                table->orders.append(order);
        }
    });
}
