#pragma once

#include "app/data/models/stage_item_model.h"
#include "app/widgets/picker/search_picker.h"

// Chooses a CRM contact, searched on the server.
class CrmContactDropDownSearch : public SearchPicker<CrmContactModel>
{
public:
    explicit CrmContactDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);

    // The first name, a blank and the last name, each empty when missing ("Ravi ").
    static QString displayName(const CrmContactModel &contact);
};
