#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/picker/search_picker.h"

// The category field of expense entry, which offers products: the results of the inventory
// controller's shared product search, started by each change of the text.
class ExpenseCategoryDropDownSearch : public SearchPicker<ProductModel>
{
public:
    explicit ExpenseCategoryDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);

    // The second line of a product's tile: "₹120.0 (A1001)", or "(A1001)" for a variable product
    // or one without batches.
    static QString subtitleFor(const ProductModel &product);
};
