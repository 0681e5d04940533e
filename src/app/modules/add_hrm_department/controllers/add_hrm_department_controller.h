#pragma once

#include "app/core/busy_count.h"
#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/hrm_department_model.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

namespace route_args {
struct AddHrmDepartment;
}

// "/add-hrm-department": one department's name, description and picture, added or edited.
// Opened without arguments (a new department) or with the department to edit; the list is not
// told, so a saved change shows after its refresh.
class AddHrmDepartmentController : public QObject
{
    Q_OBJECT
public:
    // Reads the route's arguments from the page stack.
    explicit AddHrmDepartmentController(QObject *parent = nullptr);
    AddHrmDepartmentController(const std::optional<route_args::AddHrmDepartment> &arguments,
                               QObject *parent);

    Rx<bool> isEdit{false};
    BusyCount isLoading;
    Rx<HrmDepartmentModel> department;
    // The save checks the name itself, so spaces alone count as a name.
    TextField name{QStringLiteral("Name"), rule::marked,
                   rule::hint(QStringLiteral("Department Name"))};
    TextField description{QStringLiteral("Description"), rule::marked,
                          rule::hint(QStringLiteral("Department Description"))};
    FormGroup form{name, description};
    // The position of the chosen picture among HrmDepartmentsController::iconKeys().
    Rx<int> selectedIcon{0};

    void onInit(const std::optional<route_args::AddHrmDepartment> &arguments);
    // Its position among the keys; 0 (the support agent) for a key they do not hold.
    static int getIconIndex(const QString &key);
    // {"name", "description", "icon"} in this order, as typed.
    QByteArray body() const;
    // "Please Enter Department Name" for an empty name; otherwise sends, and on success says so
    // and leaves the page. A second Save while one is on its way sends nothing.
    QCoro::Task<bool> save();
    QCoro::Task<> saveHandler();
};
