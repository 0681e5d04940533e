#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/account_group_model.h"

// The business's account groups as the session loads them at sign-in while account groups are
// on: the filter panels and the voucher lists' "Group" fields read them through this, so no area
// names the feature that holds them. Nothing provided (groups off) offers no groups.
class AccountGroupListSource
{
public:
    virtual ~AccountGroupListSource() = default;
    virtual const api::RecordList<AccountGroupModel> &accountGroupList() const = 0;
};

// The groups on hand now; none while groups are off or before they arrived.
QList<AccountGroupModel> accountGroupsOnHand();
