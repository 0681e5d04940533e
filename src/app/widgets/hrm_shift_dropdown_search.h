#pragma once

#include "app/data/models/hrm_shift_model.h"
#include "app/widgets/picker/search_picker.h"

// A work shift of the HR module.
class HrmShiftDropDownSearch : public SearchPicker<HrmShiftModel>
{
public:
    explicit HrmShiftDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
