#pragma once

#include "app/widgets/picker/search_picker.h"

#include <QString>
#include <QStringList>

#include <functional>

class TextField;

// A country typed for among the given names: matches show once text is typed. A choice goes
// into `field`, runs `onChanged` (when given) and hands the focus to the options' next field.
class CountryDropDownSearch : public SearchPicker<QString>
{
public:
    CountryDropDownSearch(TextField &field, QStringList countries,
                          std::function<void()> onChanged = {}, PickerOptions options = {},
                          QWidget *parent = nullptr);
};

// An Indian state typed for: a choice writes its name into `state` and its GST state code into
// `stateCode` (empty for a name the list does not hold) and hands the focus on.
class StateDropdownSearch : public SearchPicker<QString>
{
public:
    StateDropdownSearch(TextField &state, TextField &stateCode, PickerOptions options = {},
                        QWidget *parent = nullptr);

    // The GST code of a state's name; empty when it is not an Indian state.
    static QString stateCodeOf(const QString &name);
};
