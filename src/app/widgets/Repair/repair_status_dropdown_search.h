#pragma once

#include "app/data/models/repair_status_model.h"
#include "app/widgets/picker/search_picker.h"

#include <functional>

// A repair status by name. Screens keep the status by its name, so the choice hands over the name.
class RepairStatusDropDownSearch : public SearchPicker<RepairStatusModel>
{
public:
    explicit RepairStatusDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);

    // The chosen status's name, as the repair screens keep it.
    void onNameSelected(std::function<void(const QString &)> callback);
};
