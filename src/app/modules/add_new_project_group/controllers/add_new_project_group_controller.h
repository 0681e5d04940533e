#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/project_group_model.h"
#include "app/routes/arguments/projects.h"
#include "app/routes/page_stack.h"

#include <QObject>

#include <QCoroTask>

// "/add-new-project-group": the name and description of a new group or of one edited. The form
// works on its own copy of the group, so a failed save or Cancel leaves the list's record as it
// was; the groups list reloads once the page has gone. The form offers no parent: a new group is
// sent as a child of none, an edited one keeps the parent it had.
class AddNewProjectGroupController : public QObject
{
    Q_OBJECT
public:
    explicit AddNewProjectGroupController(
        const std::optional<route_args::AddNewProjectGroup> &arguments =
            PageStack::arguments(routes::addNewProjectGroup),
        QObject *parent = nullptr);

    Rx<bool> isLoading{false};
    bool isEdit() const { return m_isEdit; }

    // The empty name is told by the save's own message, not under the field.
    TextField name{QStringLiteral("Name"), rule::marked, rule::hint(QStringLiteral("Name"))};
    TextField description{QStringLiteral("Description"), rule::hint(QStringLiteral("Description"))};
    FormGroup form{name, description};

    // "Edit Project Group" or "Add New Project Group".
    QString title() const;
    // `_id` (null for a new group), `name`, `description`, `isChild`, `parant` (the parent's id,
    // empty without one), in this order, as typed.
    QByteArray body() const;
    // "Please enter the name" for an empty name, nothing sent; else sends the group and, once
    // the server answers with it, leaves and says so. A failure keeps the page as typed.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler() { co_await save(); }

private:
    bool m_isEdit = false;
    ProjectGroupModel m_group;
};
