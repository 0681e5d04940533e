#pragma once

#include "app/data/models/account_model.h"
#include "app/widgets/picker/search_picker.h"

// Chooses one of the payment accounts the screen has loaded: the first 5 for an empty field,
// every account whose name holds the typed text otherwise.
class PaymentAccountDropDownSearch : public SearchPicker<AccountModel>
{
public:
    explicit PaymentAccountDropDownSearch(QList<AccountModel> accounts, PickerOptions options = {},
                                          QWidget *parent = nullptr);
};
