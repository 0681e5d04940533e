#pragma once

#include "app/data/models/bill_of_material_model.h"
#include "app/widgets/picker/search_picker.h"

// A bill of material of the production voucher, its narration under its name.
class BomDropDownSearch : public SearchPicker<BillOfMaterialModel>
{
public:
    explicit BomDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};

// The same on the small-screen production voucher: the overlay at most 95 % of the window wide.
class BomDropDownSearchMobile : public SearchPicker<BillOfMaterialModel>
{
public:
    explicit BomDropDownSearchMobile(PickerOptions options = {}, QWidget *parent = nullptr);
};
