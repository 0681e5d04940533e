#pragma once

#include "app/data/models/location_model.h"
#include "app/widgets/custom_drop_down_list.h"

#include <functional>

// The business's locations as a dropdown, rebuilt from the session's business whenever it
// changes; disabled with the hint when the business lists none. LocationDropDown hands back the
// record, LocationIdDropDown its `_id`; neither moves the focus (the caller gets the next field
// with the choice).
class LocationDropDown : public CustomDropDownList
{
    Q_OBJECT
public:
    using OnLocation = std::function<void(const LocationModel &location, QWidget *nextFocus)>;

    explicit LocationDropDown(OnLocation onChanged, std::optional<LocationModel> value = {},
                              Options options = {}, QWidget *parent = nullptr);

    // Shows `location` as chosen (none: the hint).
    void setLocation(const std::optional<LocationModel> &location);

private:
    void rebuild();
};

class LocationIdDropDown : public CustomDropDownList
{
    Q_OBJECT
public:
    explicit LocationIdDropDown(OnChanged onChanged, QString value = {}, Options options = {},
                                QWidget *parent = nullptr);

private:
    void rebuild();
};
