#pragma once

#include "app/core/form_field.h"
#include "app/data/api/paged_list.h"
#include "app/data/api/services/table_services.h"
#include "app/data/json/record_form.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>
#include <QStringList>

// "/table-management": the tables and the table groups in two grids, the group dialog, and the
// way to the table form. The lists tell their own failures (the table services do).
class TableManagementController : public QObject
{
    Q_OBJECT
public:
    // Both lists start loading, whichever tab is shown first.
    explicit TableManagementController(QObject *parent = nullptr);

    Rx<int> selectedTab{0};
    const QStringList tabs{QStringLiteral("Tables"), QStringLiteral("Groups")};
    api::RecordList<TableModel> tables{&TableServices::getTables,
                                       api::FailureToast::followedBy(table_failures::tables)};
    api::RecordList<TableGroupModel> tableGroups{
        &TableServices::getTableGroups, api::FailureToast::followedBy(table_failures::groups)};

    // The group dialog's name and the group it edits (empty: a new one).
    TextField groupName{QStringLiteral("Name"), rule::hint(QStringLiteral("Group Name"))};
    RecordForm<TableGroupModel> groupForm{{groupName, &TableGroupModel::name}};
    QString editingGroupId;

    static grid::RecordColumns<TableModel> tableColumns();
    static grid::RecordColumns<TableGroupModel> groupColumns();

    // Both lists again: the refresh action and the table form's action after a save.
    void refresh();
    // Opens the group dialog on `name`; an empty `id` is a new group.
    void addTableGroup(const QString &id = {}, const QString &name = {});
    // The dialog's Save: the group with the field's name at the selected location. True when
    // the server took it; the dialog then closes. The lists show it after the next refresh.
    QCoro::Task<bool> saveGroupHandler();
    QCoro::Task<bool> saveTableGroup(TableGroupModel group);
    // "/add-table" for a new table, or for `table`; the form refreshes both lists after a save.
    void openTableForm(const std::optional<TableModel> &table = std::nullopt);

Q_SIGNALS:
    void groupDialogRequested();
};
