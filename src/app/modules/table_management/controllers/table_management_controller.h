#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/json/record_form.h"
#include "app/data/models/table_model.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QStringList>
#include <QStringView>

#include <QCoroTask>

// "/table-management": the tables and the table groups in two grids, the group dialog, and the
// way to the table form. Holds no widgets: the grids follow `tables` and `tableGroups`, the
// dialog binds to `groupName`, and groupDialogRequested asks the view to show it.
class TableManagementController : public QObject
{
    Q_OBJECT
public:
    // Starts both loads; `autoLoad` false starts nothing (tests).
    explicit TableManagementController(QObject *parent = nullptr);
    TableManagementController(bool autoLoad, QObject *parent);

    Rx<int> selectedTab{0};
    RxList<TableModel> tables;
    RxList<TableGroupModel> tableGroups;
    // True from the start until every load under way has ended.
    Rx<bool> isLoading{true};
    const QStringList tabs{QStringLiteral("Tables"), QStringLiteral("Groups")};

    // The group dialog's name and the group it edits (empty: a new one).
    TextField groupName{QStringLiteral("Name"), rule::hint(QStringLiteral("Group Name"))};
    RecordForm<TableGroupModel> groupForm{{groupName, &TableGroupModel::name}};
    QString editingGroupId;

    static grid::RecordColumns<TableModel> getTableHeadTables();
    static grid::RecordColumns<TableGroupModel> getTableHeadTGroups();

    QCoro::Task<> getTables();
    QCoro::Task<> getTableGroups();
    // Both lists again: the refresh buttons and the table form's action after a save.
    void refresh();

    // Opens the group dialog on `name`; an empty `id` is a new group.
    void addTableGroup(const QString &id = {}, const QString &name = {});
    // The dialog's Save: the group with the field's name at the selected location. True when
    // the server took it; the dialog then closes.
    QCoro::Task<bool> saveGroupHandler();
    QCoro::Task<bool> saveTableGroup(TableGroupModel group);

    // "/add-table" for a new table, or for `table`; the form refreshes both lists after a save.
    void openTableForm(const std::optional<TableModel> &table = std::nullopt);

Q_SIGNALS:
    void groupDialogRequested();

private:
    void loadStarted();
    void loadEnded();
    int m_loads = 0;
};
