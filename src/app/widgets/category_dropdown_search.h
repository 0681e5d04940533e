#pragma once

#include "app/data/models/category_model.h"
#include "app/widgets/picker/search_picker.h"

// A product category from the list the product form holds, found by name or by code; blanks
// around the typed text are ignored.
class CategoryDropDownSearch : public SearchPicker<CategoryModel>
{
public:
    explicit CategoryDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
