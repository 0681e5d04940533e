#pragma once

#include "app/data/models/repair_device_model.h"
#include "app/widgets/picker/search_picker.h"

// The device of a repair job (a phone, a laptop), searched on the server by the text as typed.
// Unless made optional, an empty field fails the form's check.
class DeviceDropDownSearch : public SearchPicker<RepairDeviceModel>
{
public:
    explicit DeviceDropDownSearch(PickerOptions options = {}, bool isRequired = true,
                                  QWidget *parent = nullptr);

    // "This field can't be empty" for a required empty field, else the empty text.
    QString validator() const;

private:
    bool m_required;
};
