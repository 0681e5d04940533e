#pragma once

#include "app/data/api/list_filter.h"
#include "app/data/models/account_model.h"
#include "app/data/models/user_model.h"

#include <QList>

// The people a report's filter panel narrows by: the lists of sales, the day's sales and the sales
// report offer the same ones with the same pickers, and the purchase report its users.
namespace filter_people {

// The business's users as the provided list holds them now; none when no list is provided.
QList<UserModel> businessUsers();

// The customer among the sundry debtors and creditors, the period, and the staff and who added
// the sale among the business's users, each with its picker.
void bindSalePeople(PickerField<AccountModel> &customer, PeriodField &period,
                    PickerField<UserModel> &staff, PickerField<UserModel> &addedBy);

} // namespace filter_people
