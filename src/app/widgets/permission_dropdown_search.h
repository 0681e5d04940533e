#pragma once

#include "app/data/models/user_role_model.h"
#include "app/widgets/picker/search_picker.h"

// A user role, as the CRM pipeline form grants pipelines to roles. An empty field offers nothing:
// the roles are many and named alike.
class PermissionDropDownSearch : public SearchPicker<UserRoleModel>
{
public:
    explicit PermissionDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
