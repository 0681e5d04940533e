#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/json/record_form.h"
#include "app/data/models/table_model.h"
#include "app/routes/arguments/pos.h"

#include <QObject>
#include <QStringView>

#include <QCoroTask>

#include <optional>

// "/add-table": one table's name, group and number of chairs, added or edited. Opened with no
// arguments (a new table) or with the table to edit; a save finishes the page with true, for
// whoever pushed it for a result. Holds no widgets: the form is built from its fields.
class AddTableController : public QObject
{
    Q_OBJECT
public:
    // Reads the route's arguments from the page stack and loads the groups.
    explicit AddTableController(QObject *parent = nullptr);
    AddTableController(const std::optional<route_args::AddTable> &arguments, bool loadGroups,
                       QObject *parent);

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    RxList<TableGroupModel> tableGroups;
    Rx<TableModel> table;

    TextField name{QStringLiteral("Name"), rule::hint(QStringLiteral("Table Name"))};
    // The chosen group's id; empty is none.
    ChoiceField parentGroup{QStringLiteral("Parent Group"),
                            rule::hint(QStringLiteral("Select Parent"))};
    // Digits only, as typed; an empty count is refused under the field.
    WholeNumberField chairs{QStringLiteral("No Of Chairs"),
                            rule::hint(QStringLiteral("Total No Of Chairs In The Table")),
                            rule::filter(QStringLiteral("^\\d*"))};
    RecordForm<TableModel> form{
        {name, &TableModel::name}, parentGroup, {chairs, &TableModel::chairs}};

    void onInit(const std::optional<route_args::AddTable> &arguments);
    // "Edit Table", or "Add New Table".
    QString title() const;
    QCoro::Task<> getTableGroups();

    // The table as Save sends it: the edited table's id, the selected location, the name as
    // typed, "Rectangle", the chairs and a group holding only the chosen id.
    TableModel tableToSave() const;
    // Sends it; on success finishes the page with true, says "Success" and reloads the tables
    // board when it is open. True when the server took it.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();
};
