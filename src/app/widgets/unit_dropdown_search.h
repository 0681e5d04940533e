#pragma once

#include "app/data/models/unit_model.h"
#include "app/widgets/picker/search_picker.h"

// A unit of measure, searched on the server; nothing is offered while a search runs.
class UnitDropDownSearch : public SearchPicker<UnitModel>
{
public:
    explicit UnitDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
