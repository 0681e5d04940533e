#pragma once

#include "app/data/models/user_model.h"
#include "app/widgets/picker/search_picker.h"

// Chooses one staff user from the users the screen holds: by name or phone digits, every match
// offered, the first 5 for an empty field. A `hintText` replaces "Select Staff".
class UserDropDownSearch : public SearchPicker<UserModel>
{
public:
    explicit UserDropDownSearch(QList<UserModel> users, PickerOptions options = {},
                                QWidget *parent = nullptr);

    // Name, phone and the balance with two decimals ("0.00" without one).
    static PickerTile userTile(const UserModel &user);
};

// The small-screen form: offers nothing until a character is typed, reads the users afresh at
// each keystroke, floats its label "Select Staff" and shows a border only while focused. A
// choice leaves the focus where it is.
class UserDropDownSearchMobile : public SearchPicker<UserModel>
{
public:
    explicit UserDropDownSearchMobile(RxList<UserModel> *users, PickerOptions options = {},
                                      QWidget *parent = nullptr);
};
