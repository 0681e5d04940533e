#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/json/record_form.h"
#include "app/data/models/table_model.h"

#include <QObject>
#include <QStringView>
#include <QVariantList>

#include <QCoroTask>

#include <functional>

// "/add-table": one table's name, group and number of chairs, added or edited. Opened with no
// arguments (a new table) or with [edit, the table, the action to run after a save]. Holds no
// widgets: the form is built from its fields.
class AddTableController : public QObject
{
    Q_OBJECT
public:
    static constexpr QStringView kindName = u"AddTableController";

    // Reads the route's arguments from the page stack and loads the groups.
    explicit AddTableController(QObject *parent = nullptr);
    AddTableController(const QVariantList &arguments, bool loadGroups, QObject *parent);

    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    RxList<TableGroupModel> tableGroups;
    Rx<TableModel> table;
    std::function<void()> onSaved;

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

    void onInit(const QVariantList &arguments);
    // "Edit Table", or "Add New Table".
    QString title() const;
    QCoro::Task<> getTableGroups();

    // The table as Save sends it: the edited table's id, the selected location, the name as
    // typed, "Rectangle", the chairs and a group holding only the chosen id.
    TableModel tableToSave() const;
    // Sends it; on success goes back, says "Success", reloads the tables board when it is open
    // and runs onSaved. True when the server took it.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();
};
