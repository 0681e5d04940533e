#pragma once

#include "app/data/models/account_model.h"
#include "app/widgets/picker/search_picker.h"

// Gathers accounts of every kind, searched on the server at the session's selected location,
// into the caller's `selected` list: choosing an account adds it, choosing it again (by `_id`,
// also from a later search) takes it out. `onChanged` of SearchPicker (onSelectionChanged) hears
// every toggle with the whole selection.
class CustomerMultiSelectDropdownSearch : public SearchPicker<AccountModel>
{
public:
    explicit CustomerMultiSelectDropdownSearch(RxList<AccountModel> *selected,
                                               PickerOptions options = {},
                                               QWidget *parent = nullptr);
};
