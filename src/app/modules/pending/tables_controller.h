#pragma once

// Stand-in for the restaurant tables board's controller until the tables feature lands; that
// feature replaces this file (and its .cpp) with its own controller of the same name. Only
// what the live updates use is here: the tables by group with the orders attached to them, and
// setTableOrder. The real controller loads the tables when it is created; the stand-in starts
// empty.

#include "app/core/rx.h"
#include "app/data/models/order_model.h"
#include "app/data/models/table_model.h"
#include "app/helpers/picker_sources.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The tables of one group, keyed by the group's id.
struct TableGroup
{
    QString groupId;
    QList<TableModel> tables;

    bool operator==(const TableGroup &) const = default;
};

class TablesController : public QObject, public TableListSource
{
    Q_OBJECT
public:
    // Its name in the screens' descriptions and the controller registry.
    static constexpr QStringView kindName = u"TablesController";
    using QObject::QObject;

    // In the order each group's first table comes from the server.
    RxList<TableGroup> tablesByGroup;
    // Every table, in the board's order, as the table picker offers them.
    RxList<TableModel> allTables;
    QList<TableModel> allTableList() const override { return allTables(); }

    // For each table of the order: the table's earlier copy of the order (same id) goes and,
    // unless removeOnly, the received order takes its place; then the board is refreshed.
    void setTableOrder(const OrderModel &order, bool removeOnly = false);
};
