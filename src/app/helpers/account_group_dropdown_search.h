#pragma once

#include "app/data/models/account_group_model.h"
#include "app/widgets/picker/search_picker.h"

// An account group of the business, found by name among the groups the session holds (none
// while the business keeps no account groups), read each time the options are shown.
class AccountGroupDropDownSearch : public SearchPicker<AccountGroupModel>
{
public:
    explicit AccountGroupDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
