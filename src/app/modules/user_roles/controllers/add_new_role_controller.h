#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/multi_select_item.h"
#include "app/data/models/user_role_model.h"
#include "app/routes/arguments/settings.h"
#include "app/utils/user_role_item_model.h"

#include <QObject>

#include <QCoroTask>

#include <functional>

// The role editor of "/add-new-role". It edits a copy of the role: the roles list changes only
// through the reload that follows the editor's close, so a refused or cancelled edit leaves the
// listed role as it was.
class AddNewRoleController : public QObject
{
    Q_OBJECT
public:
    // Groups in the catalogue's order of first appearance, entries in catalogue order.
    using Groups = QList<std::pair<QString, QList<UserRoleItemModel>>>;

    explicit AddNewRoleController(QObject *parent = nullptr);
    // The route's arguments; none: a new role.
    explicit AddNewRoleController(const std::optional<route_args::AddNewRole> &arguments,
                                  QObject *parent = nullptr);
    // Runs the route's callBack, however the editor was left.
    ~AddNewRoleController() override;

    Rx<UserRoleModel> editedRole;
    Rx<bool> isEditMode{false};
    Rx<bool> isSaving{false};
    TextField nameController{QStringLiteral("Name"), rule::marked,
                             rule::hint(QStringLiteral("Enter Role Name"))};
    TextField descriptionController{QStringLiteral("Description"),
                                    rule::hint(QStringLiteral("Enter Role Description"))};
    FormGroup form{nameController, descriptionController};
    TextField searchQuery{QStringLiteral("Permissions"),
                          rule::hint(QStringLiteral("Search Permission..."))};
    FormGroup searchForm{searchQuery};
    const Groups allPermissionGroups;
    Rx<Groups> shownPermissionGroups;
    RxList<MultiSelectItem> selectedLocations;
    RxList<MultiSelectItem> selectedVoucherSeries;

    static Groups groupedCatalogue();
    // Every group and entry whose name or description holds `query`, any letter case; groups
    // left without an entry are dropped. An empty query keeps all.
    static Groups search(const Groups &groups, const QString &query);
    void searchHandler();
    // Grants the permission when the role lacks it, else takes it away (a name granted again
    // goes to the end).
    void handleOnTap(const QString &name);
    bool isGranted(const QString &name) const;
    // "Edit New Role" or "Add New Role".
    QString title() const;
    // The role as the server receives it.
    QByteArray roleBody() const;
    // Creates or updates the role; true when the server granted it (the editor then closes).
    QCoro::Task<bool> saveHandler();
    // After "Are you sure?": deletes the role; true when the server granted it.
    QCoro::Task<bool> deleteHandler();
    // The same, for the page's buttons.
    QCoro::Task<> saveAction();
    QCoro::Task<> deleteAction();

private:
    std::function<void()> m_callBack;
};
