#pragma once

#include "app/data/models/location_model.h"
#include "app/widgets/picker/search_picker.h"

// A location of the business, typed for: every location for an empty field, every match by name
// for a typed text (no cap).
class LocationDropDownSearch : public SearchPicker<LocationModel>
{
public:
    explicit LocationDropDownSearch(PickerOptions options = {}, QWidget *parent = nullptr);
};

// The same on the small-screen production voucher, labelled "Source Location*" unless told
// otherwise; a choice always moves on to the next field.
class LocationDropDownSearchMobile : public SearchPicker<LocationModel>
{
public:
    explicit LocationDropDownSearchMobile(PickerOptions options = {}, QString labelText = {},
                                          QWidget *parent = nullptr);

    const QString &labelText() const { return m_label; }

private:
    QString m_label;
};
