#pragma once

// What the routes of the users, roles and custom fields are opened with (app/routes/route.h says
// how route arguments work). An area that opens one of them includes this header, never the
// feature that shows it.

#include "app/data/models/user_role_model.h"
#include "app/routes/route_names.h"

#include <QString>

#include <functional>
#include <optional>

namespace route_args {

// "/add-new-role": the role to edit (none: a new one), and what runs once the editor has gone,
// however it was left (the roles page loads its list again).
struct AddNewRole
{
    bool isEditMode = false;
    std::optional<UserRoleModel> role{};
    std::function<void()> callBack{};
};

// "/custom-field-settings": the reference whose fields show first ("jobSheet"); any other key,
// or none, shows the CRM pipelines' fields.
struct CustomFieldSettings
{
    QString ref;
};

} // namespace route_args
