#pragma once

#include "app/data/models/stage_item_model.h"
#include "app/widgets/picker/search_picker.h"

// Gathers CRM contacts from the caller's observable `contacts` (read afresh at each keystroke)
// into the caller's `selected` list; choosing a contact again takes it out.
class CrmContactMultiSelectDropdownSearch : public SearchPicker<CrmContactModel>
{
public:
    CrmContactMultiSelectDropdownSearch(RxList<CrmContactModel> *contacts,
                                        RxList<CrmContactModel> *selected,
                                        PickerOptions options = {}, QWidget *parent = nullptr);
};
