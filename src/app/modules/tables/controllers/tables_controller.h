#pragma once

#include "app/core/rx.h"
#include "app/data/models/order_model.h"
#include "app/data/models/table_model.h"
#include "app/helpers/picker_sources.h"
#include "app/routes/arguments/pos.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <QCoroTask>

// The tables of one group, keyed by the group's id.
struct TableGroup
{
    QString groupId;
    QList<TableModel> tables;

    bool operator==(const TableGroup &) const = default;
};

// The restaurant tables board ("/tables"): every table by group, with the open dine-in orders
// attached to the tables they name. Holds no widgets: the board draws from `tablesByGroup` and
// sets `selectedGroupIndex`.
//
// The board keeps its own list of every open dine-in order, all pages of it, which the live
// order events keep current; the orders board's page of one tab (a page of delivery orders, say)
// never stands in for it. The list is attached afresh after every table load and every order
// load, so orders that arrived before the tables still find them.
class TablesController
    : public QObject
    , public TableListSource
{
    Q_OBJECT
public:
    // Starts the table load and the order load; `autoLoad` false starts nothing (tests).
    explicit TablesController(QObject *parent = nullptr);
    TablesController(bool autoLoad, QObject *parent);

    // Every table as last loaded, in the server's order.
    RxList<TableModel> tables;
    // In the order each group's first table comes in `tables`; tables without a group are in
    // no entry.
    RxList<TableGroup> tablesByGroup;
    Rx<bool> isLoading{false};
    Rx<int> selectedGroupIndex{0};

    QList<TableModel> allTableList() const override { return tables(); }

    // The orders open at the tables; the order list's page size.
    static constexpr int orderPageSize = 25;

    // Reloads `tables`, rebuilds `tablesByGroup` and attaches the known orders again. A failed
    // load keeps what was shown.
    QCoro::Task<> getTables();
    // Every page of the open dine-in orders, then attached afresh; a failed page keeps the
    // orders the tables had.
    QCoro::Task<> getOrders();
    // The group tabs: the name of each group whose first table names it. A group without a name
    // gets an empty tab, so that the tabs and `selectedGroupIndex` count the same groups.
    QStringList getTableGroups() const;
    // The tables of the selected group; none when the index is past the groups.
    QList<TableModel> selectedTables() const;

    // Every table's orders replaced by those of `orders` that name it, in list order.
    void setTableOrders(const QList<OrderModel> &orders);
    // For each table of the order: the table's earlier copy of the order (same id) goes and,
    // unless removeOnly, the received order takes its place at the end. One that comes while
    // the order pages are walked is laid over the walk's result too.
    void setTableOrder(const OrderModel &order, bool removeOnly = false);

    // The open dine-in orders as the board knows them now, newest events first.
    const QList<OrderModel> &openOrders() const { return m_openOrders; }

    // The POS screen's arguments: a new dine-in order at `table` (none: an order without
    // tables), or an existing order, opened with its invoice when it has one.
    static route_args::PosV2 newOrderArguments(const std::optional<TableModel> &table);
    static route_args::PosV2 existingOrderArguments(const OrderModel &order);
    // Drops a POS controller left from an earlier visit and opens "/pos-v2" 200 ms later.
    static void openPosV2(const route_args::PosV2 &arguments);
    // An order card's "View": "No Permission" unless the user may open the order.
    static void viewOrder(const OrderModel &order);
    // An order card's "Print": the order's KOT on the kitchen printers.
    static void printOrder(const OrderModel &order);
    // The board's refresh: the orders again, not the tables.
    void refreshOrders();

private:
    void start();

    // A live order event heard while the order pages are being walked.
    struct WalkEvent
    {
        OrderModel order;
        bool removeOnly = false;
    };
    QList<OrderModel> m_openOrders;
    QList<WalkEvent> m_walkEvents;
    // The number of events dropped from the front of m_walkEvents, so that a walk's first event
    // keeps its place while others start and end.
    qsizetype m_eventBase = 0;
    int m_walks = 0;
};
