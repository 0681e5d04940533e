#pragma once

#include "app/data/models/table_model.h"
#include "app/widgets/picker/search_picker.h"

// A restaurant table of the registered tables controller: the first 10 for an empty field, every
// match by name for a typed text; nothing while read-only.
class TableDropDownSearch : public SearchPicker<TableModel>
{
public:
    explicit TableDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};
