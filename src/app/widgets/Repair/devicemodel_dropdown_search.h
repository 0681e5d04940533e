#pragma once

#include "app/data/api/base_api.h"
#include "app/data/models/repair_device_model.h"
#include "app/widgets/picker/search_picker.h"

#include <functional>

// A device model with its brand, searched on the server by the text as typed and narrowed by the
// caller's filter ("device=<id>"). Until the screen enables it (a device chosen) it takes no
// typing and offers nothing; an empty field always fails the form's check.
class DeviceModelDropDownSearch : public SearchPicker<RepairDeviceModelModel>
{
public:
    explicit DeviceModelDropDownSearch(api::Query filter, bool isEnabled,
                                       PickerOptions options = {}, QWidget *parent = nullptr);
    // The filter read again at each search: a form whose device changes under the picker.
    DeviceModelDropDownSearch(std::function<api::Query()> filter, bool isEnabled,
                              PickerOptions options = {}, QWidget *parent = nullptr);

    void setEnabledForTyping(bool enabled) { setReadOnly(!enabled); }
    QString validator() const;

    // "Phone | Acme": the device's and the brand's names, each where the model has one.
    static QString getSubtitle(const RepairDeviceModelModel &model);
};
