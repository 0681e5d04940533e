#pragma once

#include "app/data/models/cost_category_model.h"
#include "app/widgets/picker/search_picker.h"

// Chooses a cost category, searched on the server.
class CostCategoryDropDownSearch : public SearchPicker<CostCategoryModel>
{
public:
    explicit CostCategoryDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
