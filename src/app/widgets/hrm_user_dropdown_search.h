#pragma once

#include "app/data/models/hrm_user_model.h"
#include "app/widgets/picker/search_picker.h"

// A staff member of the HR module, found by the first or the last name (each tested on its own).
class HrmUserDropDownSearch : public SearchPicker<HrmUserModel>
{
public:
    explicit HrmUserDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
