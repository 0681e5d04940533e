#pragma once

#include "app/data/models/product_variation_model.h"
#include "app/widgets/picker/search_picker.h"

// A variation kind (a size, a colour) with its values, from the list the product form holds:
// the first 3 for an empty field, every match by name for a typed text.
class VariationDropDownSearch : public SearchPicker<VariationModel>
{
public:
    explicit VariationDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
