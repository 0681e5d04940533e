#pragma once

#include "app/data/models/cost_centre_model.h"
#include "app/widgets/picker/search_picker.h"

#include <memory>

// Chooses a cost centre of one cost category, searched on the server. A choice always moves
// the focus to the next field, which every caller gives.
class CostCentreDropDownSearch : public SearchPicker<CostCentreModel>
{
public:
    // Without a category id the search asks with an empty "parentCategory" (every category).
    explicit CostCentreDropDownSearch(QString parentCategoryId, PickerOptions options,
                                      QWidget *parent = nullptr);

    // The category the next searches are limited to (a category chosen beside the picker).
    void setParentCategory(QString parentCategoryId);

private:
    CostCentreDropDownSearch(std::shared_ptr<QString> category, PickerOptions options,
                             QWidget *parent);

    std::shared_ptr<QString> m_category;
};
