#pragma once

#include "app/data/models/task_group_model.h"
#include "app/widgets/picker/search_picker.h"

// A task group of the tasks module, from the list its screen holds.
class TaskGroupDropDownSearch : public SearchPicker<TaskGroupModel>
{
public:
    explicit TaskGroupDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
