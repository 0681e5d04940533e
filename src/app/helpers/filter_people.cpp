#include "app/helpers/filter_people.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/user_dropdown_search.h"

using namespace Qt::StringLiterals;

QList<UserModel> filter_people::businessUsers()
{
    const UserListSource *source = provided::find<UserListSource>();
    return source ? source->userList()() : QList<UserModel>();
}

void filter_people::bindSalePeople(PickerField<AccountModel> &customer, PeriodField &period,
                                   PickerField<UserModel> &staff, PickerField<UserModel> &addedBy)
{
    bindPicker<CustomerDropDownSearch>(customer,
                                       QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s});
    bindPeriod(period);
    const QList<UserModel> users = businessUsers();
    bindPicker<UserDropDownSearch>(staff, users);
    bindPicker<UserDropDownSearch>(addedBy, users);
}
