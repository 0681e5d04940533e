#pragma once

#include "app/data/models/user_model.h"
#include "app/widgets/picker/search_picker.h"

// Gathers staff users from `users` into the caller's `selected` list; choosing a user again
// takes them out.
class UserMultiSelectDropdownSearch : public SearchPicker<UserModel>
{
public:
    UserMultiSelectDropdownSearch(QList<UserModel> users, RxList<UserModel> *selected,
                                  PickerOptions options = {}, QWidget *parent = nullptr);

    // The same user: the same `_id`; records without one are compared whole.
    static bool sameUser(const UserModel &a, const UserModel &b);
    // The name or the digits of the phone hold the text, case ignored.
    static bool userMatches(const UserModel &user, QStringView text);
};
