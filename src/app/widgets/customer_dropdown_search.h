#pragma once

#include "app/data/models/account_model.h"
#include "app/widgets/picker/search_picker.h"

// Chooses a ledger account or party, searched on the server among the given account types (none:
// every type) at the session's selected location.
class CustomerDropDownSearch : public SearchPicker<AccountModel>
{
public:
    explicit CustomerDropDownSearch(QStringList accountTypes = {}, PickerOptions options = {},
                                    QWidget *parent = nullptr);

    // A party's phone, any other account's type; the balance with two decimals.
    static PickerTile accountTile(const AccountModel &account);
};
