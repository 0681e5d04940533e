#pragma once

#include "app/data/models/hrm_department_model.h"
#include "app/widgets/picker/search_picker.h"

// A department of the HR module.
class HrmDepartmentDropDownSearch : public SearchPicker<HrmDepartmentModel>
{
public:
    explicit HrmDepartmentDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
